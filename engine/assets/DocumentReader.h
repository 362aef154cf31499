#pragma once
// Builds object trees from documents: objects, components and their fields, nested prefabs, and the
// references between them, which are resolved once the whole tree exists.
#include "engine/core/GameObject.h"
#include "engine/json/JsonValue.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class DocumentReader {
public:
    using Stash = std::vector<std::shared_ptr<void>>;
    explicit DocumentReader(std::string source, const Stash* stash = nullptr);

    ReadContext& context();
    // Makes the object (with its hooks held back) under `parent`; null when the node makes nothing.
    GameObject* Build(const JsonIn& node, Transform* parent);
    // Resolves the references and wakes the tree. Answers the root.
    GameObject* Finish(GameObject* root);
    // A scene: { "objects": [...] }; references' first step names a root object.
    bool BuildScene(const JsonIn& scene);

private:
    class Context;
    GameObject* BuildNested(const JsonIn& node, Transform* parent);
    void ReadObject(const JsonIn& node, GameObject& object);
    void ReadComponents(const JsonIn& list, GameObject& object);
    void ReadTransform(const JsonIn& node, GameObject& object);

    std::shared_ptr<Context> ctx;
    int depth = 0;
};

}  // namespace engine

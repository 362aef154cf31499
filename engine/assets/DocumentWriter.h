#pragma once
// Writes a live object tree as a document, so that Instantiate can copy it through the same path as a
// prefab. References inside the tree become paths; assets are handed over as they are.
#include "engine/core/GameObject.h"
#include "engine/json/JsonValue.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class DocumentWriter : public WriteContext {
public:
    explicit DocumentWriter(GameObject& root);
    Json Write();
    const std::vector<std::shared_ptr<void>>& Stash() const { return stash; }

    std::string ReferenceText(ObjectId id) const override;
    std::string StashAsset(std::shared_ptr<void> asset) const override;

private:
    void MapPaths(GameObject& object, const std::string& path);
    void WriteObject(GameObject& object, Json& out);

    GameObject& root;
    std::unordered_map<ObjectId, std::string> paths;
    mutable std::vector<std::shared_ptr<void>> stash;
};

}  // namespace engine

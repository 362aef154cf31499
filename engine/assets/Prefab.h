#pragma once
// Prefab and scene documents: JSON trees of objects, their components' fields and nested prefabs.
//   { "name": "Coin", "layer": "Coin", "components": [ { "type": "CircleCollider2D", "radius": 0.45 } ],
//     "children": [ { "prefab": "Prefabs/Sparkle", "position": [0, 0.2, 0] } ] }
// References inside a document are paths from its root: "@Body:WheelJoint2D[0]", "@" is the root.
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonValue.h"

#include <memory>
#include <optional>

namespace engine {

class Prefab : public Asset {
public:
    Prefab();
    ~Prefab() override;
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<Prefab> LoadFile(const std::filesystem::path& file);
    static std::shared_ptr<Prefab> FromText(std::string_view text, const std::string& source);

    const Json& json() const { return *document; }
    const std::string& source() const { return sourceName; }

private:
    std::unique_ptr<Json> document;
    std::string sourceName;
};

// Makes a copy of the template (a prefab document or a live object tree) under `parent` (a root when
// null). Its components wake at once; they start on the next frame. Errors are logged; answers null only
// when nothing could be made.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, float rotation, Transform* parent = nullptr);
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view prefabPath, Transform* parent = nullptr);

// Scenes are documents under "Scenes/<Name>" holding { "objects": [ ... ] }.
bool LoadSceneDocument(const std::string& sceneName);
void UseSceneDocuments(Engine& engine);  // the engine's LoadScene reads scene documents from now on

}  // namespace engine

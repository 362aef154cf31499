/*
 * Holds parsed JSON documents and makes live objects from them. Each way to instantiate leads to a
 * DocumentReader that builds the tree first and finishes it afterwards, so references and wake-up
 * see a complete tree. Copying a live object takes the same route, with a document written on the
 * spot. Scenes are loaded as prefabs too, but go through BuildScene.
 */
#include "engine/assets/Prefab.h"

#include "engine/assets/DocumentReader.h"
#include "engine/assets/DocumentWriter.h"

#include <nlohmann/json.hpp>

#include <array>

namespace engine {

Prefab::Prefab() : document(std::make_unique<Json>()) {}
// Defined here, where nlohmann/json.hpp is included, because the unique_ptr needs the complete
// Json type to delete it.
Prefab::~Prefab() = default;

std::span<const std::string_view> Prefab::Extensions() {
    static constexpr std::array<std::string_view, 1> exts{".json"};
    return exts;
}

// Answers null both for text that does not parse and for valid JSON of another kind, such as [1,
// 2].
std::shared_ptr<Prefab> Prefab::FromText(std::string_view text, const std::string& source) {
    auto prefab = std::make_shared<Prefab>();
    prefab->sourceName = source;
    if (!ParseJson(text, *prefab->document, source)) return nullptr;
    if (!prefab->document->is_object()) {
        Log::Error("{}: a document must be a JSON object", source);
        return nullptr;
    }
    return prefab;
}

std::shared_ptr<Prefab> Prefab::LoadFile(const std::filesystem::path& file) {
    auto text = TextAsset::LoadFile(file);
    return text ? FromText(text->text, file.string()) : nullptr;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    DocumentReader reader(prefab.source());
    GameObject* root = reader.Build(JsonIn(&prefab.json(), reader.context(), ""), parent);
    return reader.Finish(root);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, float rotation, Transform* parent) {
    DocumentReader reader(prefab.source());
    GameObject* root = reader.Build(JsonIn(&prefab.json(), reader.context(), ""), parent);
    // Must come between Build and Finish: the components then wake with the root already in its
    // requested place. It replaces the position and rotation from the document.
    if (root) root->transform().SetPositionAndRotation(position, rotation);
    return reader.Finish(root);
}

GameObject* Instantiate(std::string_view prefabPath, Transform* parent) {
    auto prefab = Resources::Load<Prefab>(prefabPath);
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

GameObject* Instantiate(GameObject& original, Transform* parent) {
    DocumentWriter writer(original);
    Json json = writer.Write();
    // The reader gets a pointer to the writer's stash, so the writer must live until Finish is
    // done.
    DocumentReader reader("copy of '" + original.name + "'", &writer.Stash());
    GameObject* root = reader.Build(JsonIn(&json, reader.context(), ""), parent);
    return reader.Finish(root);
}

bool LoadSceneDocument(const std::string& sceneName) {
    auto scene = Resources::Load<Prefab>("Scenes/" + sceneName);
    if (!scene) return false;
    DocumentReader reader(scene->source());
    return reader.BuildScene(JsonIn(&scene->json(), reader.context(), ""));
}

void UseSceneDocuments(Engine& engine) { engine.SetSceneLoader(LoadSceneDocument); }

}  // namespace engine

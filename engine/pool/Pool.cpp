/*
 * Keeps inactive copies of one template under an inactive holder object and moves them between two
 * lists, waiting and spawned. Spawn takes from the end of `waiting`, adding a block of copies when
 * it is empty; Despawn gives the copy new ids and puts it back. Copies can be destroyed elsewhere,
 * so dead references are dropped before the lists are counted. Once the holder is gone the pool
 * can make no more copies.
 */
#include "engine/pool/Pool.h"

#include "engine/core/Engine.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Pool::Pool(std::string name, PoolSettings settings) : poolName(std::move(name)), config(std::move(settings)) {
    GameObject* holder = GameObject::Create("Pool_" + poolName);
    holder->SetActive(false);
    if (config.persistent) DontDestroyOnLoad(holder);
    container = holder;
    // With a block of 0, Grow would succeed without adding a copy and Spawn would read the back of
    // an empty list.
    config.blockSize = std::max(1, config.blockSize);
    if (config.preload) Grow(config.minSize);
}

Pool::~Pool() {
    if (Engine::CurrentOrNull()) DestroyImmediate(container.Get());
}

GameObject* Pool::MakeCopy() {
    GameObject* copy = nullptr;
    if (config.prefab) copy = Instantiate(*config.prefab, &container->transform());
    else if (GameObject* original = config.original.Get()) copy = Instantiate(*original, &container->transform());
    if (!copy) {
        Log::Error("Pool '{}' has no template to copy", poolName);
        return nullptr;
    }
    copy->SetActive(false);
    copy->AddComponent<PoolMember>()->poolName = poolName;
    return copy;
}

bool Pool::Grow(int count) {
    if (!container) return false;
    for (int i = 0; i < count; ++i) {
        GameObject* copy = MakeCopy();
        if (!copy) return false;
        copy->GetComponent<PoolMember>()->waiting = true;
        waiting.emplace_back(copy);
    }
    return true;
}

int Pool::SpawnedCount() {
    std::erase_if(spawned, [](const Ref<GameObject>& r) { return !r; });
    return int(spawned.size());
}

GameObject* Pool::Spawn(Transform* parent, Vector3 localPosition, float localRotation) {
    std::erase_if(waiting, [](const Ref<GameObject>& r) { return !r; });
    if (config.limit && config.maxSize > 0 && SpawnedCount() >= config.maxSize) return nullptr;
    if (waiting.empty() && !Grow(config.blockSize)) return nullptr;
    GameObject* object = waiting.back().Get();
    waiting.pop_back();
    object->GetComponent<PoolMember>()->waiting = false;
    // Parent first, since the local pose is relative to it; activation last, so code that runs on
    // it sees the copy in place.
    object->transform().SetParent(parent, false);
    if (!parent) object->engine().MoveToActiveScene(object);  // a spawned copy is scene content
    object->transform().SetLocalPosition(localPosition);
    object->transform().SetLocalRotation(localRotation);
    object->SetActive(true);
    spawned.emplace_back(object);
    return object;
}

// Old references die with the despawn, but the copy's own parts keep pointing at each other.
void Pool::KeepOwnReferences(GameObject& object, const std::unordered_map<ObjectId, ObjectId>& renamed) {
    // Only ids from inside the copy's own tree are in the map; references to other objects stay as
    // they are.
    auto rename = [&](ObjectId& id) {
        if (auto it = renamed.find(id); it != renamed.end()) id = it->second;
    };
    object.VisitTree(true, [&](const GameObject& node) {
        for (const auto& c : node.Components())
            if (const ComponentTypes::Info* info = ComponentTypes::Find(std::type_index(typeid(*c)))) info->visitRefs(*c, rename);
        return true;
    });
}

bool Pool::Despawn(GameObject& object) {
    auto* member = object.GetComponent<PoolMember>();
    if (!member || member->poolName != poolName) return false;
    if (member->waiting) return true;  // already back
    if (object.isBeingDestroyed()) {
        // Handed back from a hook of its own destruction (its parent's, say): it has had its last hooks and
        // goes with the tree; the pool makes a new copy when it needs one.
        std::erase(spawned, Ref<GameObject>(&object));
        return true;
    }
    // Set before SetActive, so a second Despawn made during deactivation returns at the check
    // above and the copy is not listed twice.
    member->waiting = true;
    std::erase(spawned, Ref<GameObject>(&object));
    object.SetActive(false);
    if (container) object.transform().SetParent(&container->transform(), false);
    // The copy has left `spawned` under its old id before Reissue changes it, and `waiting` takes
    // its reference only afterwards; one taken earlier would read as missing.
    KeepOwnReferences(object, object.engine().Reissue(object));
    waiting.emplace_back(&object);
    return true;
}

void Pool::DespawnAll() {
    // Despawn erases from `spawned`, so the loop walks a copy of the list.
    std::vector<Ref<GameObject>> live = spawned;
    for (auto& r : live)
        if (GameObject* o = r.Get()) Despawn(*o);
}

void Pool::Cull() {
    if (!config.cull || config.maxSize <= 0) return;
    std::erase_if(waiting, [](const Ref<GameObject>& r) { return !r; });
    // Spawned copies count but are not destroyed. With maxSize 10, 8 spawned and 5 waiting, 3 go
    // and 2 keep waiting; with 12 spawned, all 5 go.
    int surplus = SpawnedCount() + int(waiting.size()) - config.maxSize;
    while (surplus-- > 0 && !waiting.empty()) {
        Destroy(waiting.back().Get());
        waiting.pop_back();
    }
}

}  // namespace engine

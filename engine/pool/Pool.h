#pragma once
// A named pool of copies of one template. Despawned copies wait, inactive, under the pool's own object;
// a copy handed back gets new ids, so every reference from its previous life reads as missing.
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct PoolSettings {
    std::shared_ptr<Prefab> prefab;  // the template: a prefab document ...
    Ref<GameObject> original;        // ... or a live object
    bool persistent = false;         // survives scene loads
    bool preload = true;             // makes minSize copies when created
    int blockSize = 5;               // copies made at a time when the pool runs dry
    int minSize = 0;
    int maxSize = 0;                 // 0: no maximum
    bool cull = false;               // waiting copies beyond maxSize are destroyed
    bool limit = false;              // true: refuse to spawn past maxSize; false: keep spawning
};

class Pool;

// Marks a copy as belonging to a pool.
class PoolMember : public Component {
public:
    std::string poolName;
    bool waiting = false;
};

class Pool {
public:
    Pool(std::string name, PoolSettings settings);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& name() const { return poolName; }
    const PoolSettings& settings() const { return config; }
    // A copy, active, under `parent` (a root when null) at the given local pose. Null when the template is
    // missing or the limit refuses.
    GameObject* Spawn(Transform* parent = nullptr, Vector3 localPosition = {}, float localRotation = 0);
    bool Despawn(GameObject& object);
    void DespawnAll();
    void Cull();
    int SpawnedCount();
    int WaitingCount() const { return int(waiting.size()); }
    bool IsAlive() const { return bool(container); }

private:
    static void KeepOwnReferences(GameObject& object, const std::unordered_map<ObjectId, ObjectId>& renamed);
    bool Grow(int count);
    GameObject* MakeCopy();

    std::string poolName;
    PoolSettings config;
    Ref<GameObject> container;
    std::vector<Ref<GameObject>> waiting;
    std::vector<Ref<GameObject>> spawned;
};

}  // namespace engine

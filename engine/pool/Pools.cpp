/*
 * Maps names to pools and forwards each request to the pool found; an object gets back to its pool
 * through the name in its PoolMember. Find treats a pool whose holder was destroyed as absent,
 * although its entry stays in the map until SceneUnloaded removes it.
 */
#include "engine/pool/Pools.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Pools& Pools::Get() { return Engine::Current().GetOrAddModule<Pools>(); }

Pool& Pools::Create(const std::string& name, PoolSettings settings) {
    auto& slot = pools[name];
    // The old pool goes first, taking its holder and waiting copies with it, before the new one is
    // built.
    slot.reset();
    slot = std::make_unique<Pool>(name, std::move(settings));
    return *slot;
}

Pool* Pools::Find(std::string_view name) {
    auto it = pools.find(name);
    return it != pools.end() && it->second->IsAlive() ? it->second.get() : nullptr;
}

GameObject* Pools::Spawn(std::string_view name, Transform* parent, Vector3 localPosition, float rotation) {
    Pool* pool = Find(name);
    if (!pool) {
        Log::Error("No pool named '{}'", name);
        return nullptr;
    }
    return pool->Spawn(parent, localPosition, rotation);
}

void Pools::Despawn(GameObject* object) {
    if (!object) return;
    auto* member = object->GetComponent<PoolMember>();
    Pool* pool = member ? Find(member->poolName) : nullptr;
    if (pool && pool->Despawn(*object)) return;
    Log::Warning("'{}' belongs to no pool; destroyed instead", object->name);
    Destroy(object);
}

void Pools::DespawnAll(std::string_view name) {
    if (Pool* pool = Find(name)) pool->DespawnAll();
}

void Pools::EndFrame() {
    for (auto& [name, pool] : pools) pool->Cull();
}

void Pools::SceneUnloaded() {
    std::erase_if(pools, [](const auto& entry) { return !entry.second->IsAlive(); });
}

}  // namespace engine

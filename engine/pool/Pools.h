#pragma once
// The engine's named pools.
#include "engine/core/EngineModule.h"
#include "engine/pool/Pool.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Pools : public EngineModule {
public:
    static Pools& Get();  // of the running engine

    Pool& Create(const std::string& name, PoolSettings settings);  // replaces a pool of that name
    Pool* Find(std::string_view name);
    GameObject* Spawn(std::string_view name, Transform* parent = nullptr, Vector3 localPosition = {}, float rotation = 0);
    // Back to its pool; an object from no pool is destroyed instead, with a warning.
    void Despawn(GameObject* object);
    void DespawnAll(std::string_view name);

    void EndFrame() override;
    void SceneUnloaded() override;

private:
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> pools;
};

}  // namespace engine

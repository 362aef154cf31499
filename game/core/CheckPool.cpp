/*
 * Turns the component's fields into a named pool at Start. A pool already found under that name
 * wins, so a later component with another prefab or other sizes changes nothing.
 */
#include "game/core/CheckPool.h"

#include "engine/assets/AssetFields.h"
#include "engine/json/FieldTable.h"
#include "engine/pool/Pools.h"

namespace velmora {

void CheckPool::Fields(engine::FieldTable<CheckPool>& t) {
    t.Add("PoolName", &CheckPool::PoolName)
        .Add("Prefab", &CheckPool::Prefab)
        .Add("MinPoolSize", &CheckPool::MinPoolSize)
        .Add("MaxPoolSize", &CheckPool::MaxPoolSize);
}

// Past the maximum it keeps spawning: a pooled piece is never refused.
void CheckPool::Start() {
    engine::Pools& pools = engine::Pools::Get();
    if (pools.Find(PoolName)) return;
    engine::PoolSettings settings;
    settings.prefab = Prefab;
    // The pool outlives its scene, which is why the lookup above can find it on a later load.
    settings.persistent = true;
    settings.preload = true;
    settings.blockSize = 5;
    settings.minSize = MinPoolSize;
    settings.maxSize = MaxPoolSize;
    settings.cull = true;
    settings.limit = false;
    pools.Create(PoolName, settings);
}

}  // namespace velmora

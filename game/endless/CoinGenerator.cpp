/*
 * Spawns a coin pack from the pool that fits the coin count, has it fill its slots and places it
 * between two points. Each placed pack is kept by reference in coinPackList until ReleasePassed
 * sends those left of a given x back to their pool. A full reset is the same release with no limit
 * on x.
 */
#include "game/endless/CoinGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/pool/Pools.h"
#include "game/core/settings/GameLayers.h"
#include "game/endless/CoinPackController.h"

#include <limits>

namespace velmora {

std::string CoinGenerator::GetPrefabName(int coinCount) {
    std::string name = "CoinPack";
    if (coinCount == 1) name += "1";
    else if (coinCount >= 2 && coinCount <= 5) name += "5";
    else if (coinCount >= 6) name += "10";
    return name;
}

engine::Vector3 CoinGenerator::GetCoinPackPosition(engine::Vector3 startPosition, engine::Vector3 endPosition) {
    // Halfway along x, so 10 and 30 give 20; the height is random and ignores the heights of both
    // points.
    return {(startPosition.x + endPosition.x) / 2, engine::Random::Range(-5.0f, 5.0f), -2};
}

void CoinGenerator::GenerateCoinPack(engine::Vector3 startPosition, engine::Vector3 endPosition, int coinCount) {
    std::string pool = PoolName(coinCount);
    engine::GameObject* pack = engine::Pools::Get().Spawn(pool, &transform());
    auto* controller = pack ? pack->GetComponent<CoinPackController>() : nullptr;
    if (!controller) {
        if (pack) engine::Pools::Get().Despawn(pack);
        return engine::Log::Error("CoinGenerator: the pool '{}' gives no coin pack", pool);
    }
    pack->layer = GameLayers::Coin;
    // Filling the pack also marks it as refreshed, so its own Start does not fill it a second
    // time.
    controller->RefreshCoinPack(coinCount);
    controller->coinValue = engine::Random::Range(3, 5);  // for the pack's next refresh
    std::erase_if(coinPackList, [](const engine::Ref<CoinPackController>& p) { return !p; });
    coinPackList.emplace_back(controller);
    pack->transform().SetPosition(GetCoinPackPosition(startPosition, endPosition));
}

// Each finite x is below infinity, so no live pack is kept.
void CoinGenerator::ResetCoinGenerator() { ReleasePassed(std::numeric_limits<float>::infinity()); }

void CoinGenerator::ReleasePassed(float x) {
    std::erase_if(coinPackList, [x](const engine::Ref<CoinPackController>& pack) {
        CoinPackController* p = pack.Get();
        // A pack exactly at x stays; an entry whose pack is gone falls through and is dropped.
        if (p && p->transform().position().x >= x) return false;
        if (p) {
            // The pack gives its coins back first and clears its refreshed mark before it returns
            // to the pool itself.
            p->PrepareForPool();
            engine::Pools::Get().Despawn(p->gameObject());
        }
        return true;
    });
}

}  // namespace velmora

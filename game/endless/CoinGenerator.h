#pragma once
// Drops coin packs between the gates of an endless run, from the pack pool that fits the coin count.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace velmora {

class CoinPackController;

class CoinGenerator : public engine::Component {
public:
    std::vector<engine::Ref<CoinPackController>> coinPackList;

    void GenerateCoinPack(engine::Vector3 startPosition, engine::Vector3 endPosition, int coinCount);
    static engine::Vector3 GetCoinPackPosition(engine::Vector3 startPosition, engine::Vector3 endPosition);
    // "CoinPack" and "1" for one coin, "5" for 2 to 5, "10" for 6 or more; "CoinPack" alone below 1.
    static std::string GetPrefabName(int coinCount);
    static std::string PoolName(int coinCount) { return GetPrefabName(coinCount) + "_Pool"; }
    void ResetCoinGenerator();
    void ReleasePassed(float x);  // the packs left of x go back to their pools
};

}  // namespace velmora

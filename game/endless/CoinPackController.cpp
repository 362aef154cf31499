#include "game/endless/CoinPackController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/FieldTable.h"
#include "engine/pool/Pools.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/endless/PickupSlots.h"

#include <algorithm>

namespace velmora {

void CoinPackController::Fields(engine::FieldTable<CoinPackController>& t) {
    t.Add("slotList", &CoinPackController::slotList)
        .Add("minCoinCount", &CoinPackController::minCoinCount)
        .Add("coinValue", &CoinPackController::coinValue);
}

// A pack placed by hand fills itself when it first starts; a spawned one was filled by its generator.
void CoinPackController::Start() {
    if (!refreshed) RefreshCoinPack(0);
}

// A pack taken from its pool again has new ids, so the references to its own slots read as missing: its
// children are its slots, in order.
void CoinPackController::FindSlots() {
    if (std::all_of(slotList.begin(), slotList.end(), [](const engine::Ref<engine::GameObject>& slot) { return bool(slot); })) return;
    slotList.clear();
    for (int i = 0; i < transform().childCount(); ++i) slotList.emplace_back(transform().GetChild(i)->gameObject());
}

void CoinPackController::RefreshCoinPack(int coinCount) {
    refreshed = true;
    FindSlots();
    int slots = int(slotList.size());
    if (coinCount == 0) coinCount = engine::Random::Range(minCoinCount, slots);
    engine::Ref<CoinPackController> self(this);
    auto collect = [self](engine::GameObject* coin) {
        if (CoinPackController* pack = self.Get()) pack->DestroyCoin(coin);
    };
    for (int i = 0; i < coinCount && i < slots; ++i)
        if (engine::GameObject* coin = FillSlot(slotList[size_t(i)].Get(), VelmoraConstants::POOL_COIN, coinValue, collect))
            coinList.emplace_back(coin);
}

void CoinPackController::DestroyCoin(engine::GameObject* coinGO) {
    std::erase_if(coinList, [&](const engine::Ref<engine::GameObject>& c) { return !c || c.Get() == coinGO; });
    DespawnPickup(coinGO);
}

void CoinPackController::PrepareForPool() {
    for (const auto& coin : coinList) DespawnPickup(coin.Get());
    coinList.clear();
    refreshed = false;
}

}  // namespace velmora

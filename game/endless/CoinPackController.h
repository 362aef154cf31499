#pragma once
// A pack of coin slots, spawned between gates in an endless run or placed by hand in a level: each slot
// holds a pooled coin worth coinValue until it is picked up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/pool/IPoolable.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CoinPackController : public engine::Component, public engine::IPoolable {
public:
    std::vector<engine::Ref<engine::GameObject>> slotList;
    int minCoinCount = 4;
    int coinValue = 1;
    std::vector<engine::Ref<engine::GameObject>> coinList;

    static void Fields(engine::FieldTable<CoinPackController>& t);

    void Start() override;
    // A count of 0 draws one from minCoinCount up to the number of slots; never more coins than slots.
    void RefreshCoinPack(int coinCount);
    void DestroyCoin(engine::GameObject* coinGO);
    void ResetInformation() override {}
    void PrepareForPool() override;

private:
    void FindSlots();
    bool refreshed = false;
};

}  // namespace velmora

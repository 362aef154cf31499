#pragma once
// A distance coin reward standing on the road: the car driving through it pays the reward's coins once in
// the player's life. One whose reward has no settings record, or was collected before, removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/settings/RewardInfo.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CoinRewardCountdownUI;

class CoinRewardIndicatorUI : public engine::Component {
public:
    int coinRewardId = 0;
    bool isCollected = false;
    CoinReward selectedCoinReward;
    engine::Ref<CoinRewardCountdownUI> countdownUI;  // none: found in the scene
    engine::Ref<engine::GameObject> background;      // the decoration, gone once collected

    static void Fields(engine::FieldTable<CoinRewardIndicatorUI>& t);

    void Start() override { StartRoutine(StartUp()); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Still waiting on the road to be collected.
    bool IsWaiting() const { return isReady && !isCollected; }

private:
    engine::Routine StartUp();
    void Collect();
    bool StandsOnThisDrive(const CoinReward& reward) const;

    bool isReady = false;
};

}  // namespace velmora

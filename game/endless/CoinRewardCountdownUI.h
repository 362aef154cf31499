#pragma once
// The heads-up counter of the metres to the next distance coin reward on the road. It shows while a
// reward lies ahead, hides at each collection (which it records for good) and counts down to the next
// one two seconds later. A restart of the rally takes the rewards still waiting on the road afresh.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/DriveHooks.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CoinRewardIndicatorUI;
class DistanceUI;
struct CoinReward;

class CoinRewardCountdownUI : public engine::Component, public IDistanceReadout {
public:
    static constexpr float kRefreshSeconds = 0.1f;
    static constexpr float kNextRewardDelaySeconds = 2;

    float targetDistance = 0;
    engine::Ref<engine::Text> countdownLabel;
    engine::Ref<engine::Image> coinImage;
    engine::Ref<DistanceUI> distanceUI;  // none: found in the scene
    engine::Ref<CoinRewardIndicatorUI> coinRewardUI;
    std::vector<engine::Ref<CoinRewardIndicatorUI>> rewardIndicatorList;
    bool isCollected = true;

    static void Fields(engine::FieldTable<CoinRewardCountdownUI>& t);

    void Start() override { StartRoutine(StartUp()); }
    void RestartUI();
    void ResetDistance() override { RestartUI(); }
    void AddRewardIndicator(CoinRewardIndicatorUI* rewardIndicator);
    // Unregisters the reward and records it as collected.
    void RemoveRewardIndicator(CoinRewardIndicatorUI* rewardIndicator);
    static bool IsCoinRewardCollected(const CoinReward& coinReward);
    bool IsShown() const;

private:
    engine::Routine StartUp();
    engine::Routine RefreshLater();
    engine::Routine Follow();
    void Refresh();
    void Collect(CoinRewardIndicatorUI* collected);
    void Show(bool shown);
    void ShowDistance();

    engine::RoutineHandle updateCoroutine;
    engine::RoutineHandle refreshCoroutine;
};

}  // namespace velmora

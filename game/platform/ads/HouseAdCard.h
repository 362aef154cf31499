#pragma once
// The house network's full-screen card. An interstitial counts down to the moment its close button
// appears; a rewarded video counts down to its reward, and closing it earlier forfeits the reward. It counts
// in real time, so a paused game does not hold it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class HouseAdCard : public engine::Component {
public:
    engine::Ref<engine::Text> countdownLabel;
    engine::Ref<engine::Button> closeButton;

    static void Fields(engine::FieldTable<HouseAdCard>& t);

    // rewarded: the countdown pays onReward when it runs out; otherwise it unlocks the close button.
    void Begin(bool rewarded, double seconds, std::function<void()> onReward, std::function<void()> onClosed);
    void Close();  // what the close button does
    bool CanClose() const;
    double SecondsLeft() const { return secondsLeft; }
    bool IsRewarded() const { return rewarded; }
    bool RewardEarned() const { return rewardEarned; }

    void Awake() override;
    void Update() override;

private:
    void RefreshLabel();

    bool rewarded = false;
    bool rewardEarned = false;
    double secondsLeft = 0;
    std::function<void()> onReward;
    std::function<void()> onClosed;
};

}  // namespace velmora

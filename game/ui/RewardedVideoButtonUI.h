#pragma once
// A coin-video button: free coins (the settings' video reward) or as much again as a run earned. It is
// interactive only while a rewarded video is loaded, checked every second, and shakes while it is (its
// TweenShake, one is added when the layout has none). What it pays flies to the coin counter.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class TweenShake;

class RewardedVideoButtonUI : public engine::Component {
public:
    engine::Ref<engine::Button> button;     // none: the one on this object
    engine::Ref<engine::Text> rewardLabel;  // "+<VideoAdReward>"
    int coin = 0;                           // what double-your-coins adds

    static void Fields(engine::FieldTable<RewardedVideoButtonUI>& t);

    void Awake() override;
    void Start() override;
    void RefreshUI(int coinToDouble);
    void StopCheckRoutine();
    void RewardedVideoButtonClicked();
    void DoubleYourCoinsClicked();

private:
    engine::Routine CheckAvailability();
    void SetInteractable(bool value);
    // Opens the watch-and-earn pop-up; a video watched to the end pays `coins` (and, `once`, retires the button).
    void OfferVideo(int coins, bool once);
    TweenShake* Shake();
    void Pay(int coins);

    bool disabled = false;  // rewarded videos are switched off
    bool usedForGood = false;
    engine::RoutineHandle checkRoutine;
    engine::Ref<TweenShake> shake;
};

}  // namespace velmora

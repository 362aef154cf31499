/*
 * Offers coins for a rewarded video and pays them once the pop-up reports it watched. Awake leaves
 * the button off, and RefreshUI starts a once-a-second poll that switches both the button and its
 * shake. The two click handlers differ in the amount and in whether the offer can be repeated;
 * both go through OfferVideo, whose callback calls Pay. After a paid doubling, usedForGood blocks
 * refreshes, further doubling and late payments.
 */
#include "game/ui/RewardedVideoButtonUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/core/tweens/CoinAnimationUI.h"
#include "game/economy/InventoryManager.h"
#include "game/ui/InventoryUI.h"
#include "game/ui/TweenShake.h"
#include "game/services/AdmobManager.h"
#include "game/ui/WatchAndEarnCoinsPopUp.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/economy/AchievementManager.h"

namespace velmora {
namespace {

int VideoAdReward() { return GameManager::IsManagerActive() ? GameManager::Instance()->firebaseSettings.VideoAdReward : 0; }

// The search goes by item type because other counters may share the scene. Null is a normal
// result: Pay then credits the coins without the flight.
InventoryUI* CoinCounter() {
    for (InventoryUI* counter : engine::Engine::Current().FindObjectsOfType<InventoryUI>())
        if (counter->itemType == InventoryItemType::Coin) return counter;
    return nullptr;
}

bool VideoAvailable() { return AdmobManager::IsManagerActive() && AdmobManager::Instance()->IsRewardedVideoAvailable(); }

}  // namespace

void RewardedVideoButtonUI::Fields(engine::FieldTable<RewardedVideoButtonUI>& t) {
    t.Add("button", &RewardedVideoButtonUI::button).Add("rewardLabel", &RewardedVideoButtonUI::rewardLabel);
}

void RewardedVideoButtonUI::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    AdmobManager* ads = AdmobManager::IsManagerActive() ? AdmobManager::Instance() : nullptr;
    // The object is hidden only when the helper is there and says rewarded videos are off. With no
    // active manager the button stays visible but cannot be pressed, since VideoAvailable is then
    // false as well.
    if (ads && ads->admobHelper && !ads->admobHelper->EnableRewardedVideo()) {
        disabled = true;
        gameObject()->SetActive(false);
        return;
    }
    SetInteractable(false);
}

void RewardedVideoButtonUI::Start() {
    if (engine::Text* label = rewardLabel.Get()) label->text = "+" + std::to_string(VideoAdReward());
}

void RewardedVideoButtonUI::RefreshUI(int coinToDouble) {
    if (disabled || usedForGood) return;
    // An earlier poll has to end first, or each refresh would leave one more endless loop running
    // beside the new one.
    StopRoutine(checkRoutine);
    coin = coinToDouble;
    // With 250 coins to double the label reads "+250"; with 0 it shows the configured video
    // reward.
    if (engine::Text* label = rewardLabel.Get())  // what watching adds: the run's coins again, or free coins
        label->text = "+" + std::to_string(coin > 0 ? coin : VideoAdReward());
    checkRoutine = StartRoutine(CheckAvailability());
}

void RewardedVideoButtonUI::StopCheckRoutine() {
    if (disabled) return;
    StopRoutine(checkRoutine);
    if (TweenShake* s = Shake()) s->PauseTween();
}

TweenShake* RewardedVideoButtonUI::Shake() {
    if (!shake) shake = GetComponent<TweenShake>();
    if (!shake) {
        TweenShake* added = gameObject()->AddComponent<TweenShake>();
        // TweenShake plays from its own Start by default. That is turned off here so that
        // SetInteractable alone decides when the shake begins.
        added->playOnStart = false;
        shake = added;
    }
    return shake.Get();
}

// Checks at once and then every second. The loop has no exit of its own, so it runs until
// checkRoutine is stopped.
engine::Routine RewardedVideoButtonUI::CheckAvailability() {
    while (true) {
        SetInteractable(VideoAvailable());
        co_await engine::Wait::Seconds(1);
    }
}

void RewardedVideoButtonUI::SetInteractable(bool value) {
    if (engine::Button* b = button.Get()) b->interactable = value;
    TweenShake* s = Shake();
    if (!s) return;
    if (!value) return s->PauseTween();
    // The poll comes through here every second, so an active sequence is resumed rather than
    // rebuilt. At the default timings a cycle lasts 0.5 + 3 seconds, and a rebuild each second
    // would never let it finish.
    if (s->sequence.IsActive()) s->ResumeTween();
    else s->PlayTween();
}

void RewardedVideoButtonUI::RewardedVideoButtonClicked() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_REWARDED_VIDEO_AD_CLICKED, {{"ClickSource", "FreeShop"}});
    OfferVideo(VideoAdReward(), false);
}

void RewardedVideoButtonUI::DoubleYourCoinsClicked() {
    if (usedForGood) return;
    LogManager::LogCustom(LogCorvaneConstants::EVENT_REWARDED_VIDEO_AD_CLICKED, {{"ClickSource", "DoubleCoin"}});
    OfferVideo(coin, true);
}

void RewardedVideoButtonUI::OfferVideo(int coins, bool once) {
    engine::GameObject* object =
        PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_WATCH_AND_EARN_COINS);
    auto* popUp = object ? object->GetComponent<WatchAndEarnCoinsPopUp>() : nullptr;
    if (!popUp) return;
    popUp->SetReward(coins);
    engine::Ref<RewardedVideoButtonUI> self(this);
    popUp->okCallback = [self, coins, once](bool watched) {
        RewardedVideoButtonUI* owner = self.Get();
        // The button may be gone by the time the video ends, so the reference is resolved only
        // now. The usedForGood test keeps a second open offer from paying after a doubling.
        if (!owner || !watched || owner->usedForGood) return;
        owner->Pay(coins);
        if (!once) return;
        owner->usedForGood = true;
        // The poll stops before the button is switched off, otherwise its next check could switch
        // it on again.
        owner->StopCheckRoutine();
        owner->SetInteractable(false);
    };
}

void RewardedVideoButtonUI::Pay(int coins) {
    // The coins are credited before the animation and do not depend on it, so a missing spray or
    // counter costs only the visual effect.
    if (InventoryManager::IsManagerActive())
        InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, coins);
    AchievementManager::Report(TaskTypes::CollectXCoins, coins);
    CoinAnimationUI* spray = CoinAnimationUI::Find();
    InventoryUI* counter = CoinCounter();
    if (spray && counter) spray->StartCoinAnimation(coins, transform().position(), counter->transform().position(), {});
}

}  // namespace velmora

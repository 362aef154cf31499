/*
 * Runs the countdown of one ad card and reports its outcome through two callbacks. Begin arms the
 * card, Update counts down and pays a rewarded video, and Close hands control back to whoever
 * began it. Label and button are redrawn from the same state, so RefreshLabel must follow a change
 * to it.
 */
#include "game/platform/ads/HouseAdCard.h"

#include "engine/json/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>

#include <fmt/format.h>

namespace velmora {

void HouseAdCard::Fields(engine::FieldTable<HouseAdCard>& t) {
    t.Add("countdownLabel", &HouseAdCard::countdownLabel).Add("closeButton", &HouseAdCard::closeButton);
}

void HouseAdCard::Awake() {
    // The listener holds a Ref and looks the card up on each click, so it does not depend on a raw
    // pointer to it.
    engine::Ref<HouseAdCard> self(this);
    if (engine::Button* button = closeButton.Get())
        button->onClick.AddListener([self] {
            if (HouseAdCard* card = self.Get()) card->Close();
        });
}

void HouseAdCard::Begin(bool isRewarded, double seconds, std::function<void()> reward, std::function<void()> closed) {
    rewarded = isRewarded;
    rewardEarned = false;
    secondsLeft = seconds;
    onReward = std::move(reward);
    onClosed = std::move(closed);
    RefreshLabel();
}

// A rewarded video may be closed at any time (forfeiting the reward); an interstitial only once unlocked.
bool HouseAdCard::CanClose() const { return rewarded || secondsLeft <= 0; }

void HouseAdCard::Close() {
    if (!CanClose() || !onClosed) return;
    // Both callbacks are cleared before the call, so a second click, or a Close from inside
    // closed, finds nothing to run.
    auto closed = std::move(onClosed);
    onClosed = nullptr;
    onReward = nullptr;
    closed();
}

void HouseAdCard::Update() {
    if (secondsLeft <= 0) return;
    double before = std::ceil(secondsLeft);
    secondsLeft -= engine::Time::unscaledDeltaTime();
    if (secondsLeft <= 0) {
        secondsLeft = 0;
        if (rewarded) {
            // Set before the label is refreshed below, which then reads "Reward earned!".
            rewardEarned = true;
            if (auto reward = std::move(onReward)) reward();
            onReward = nullptr;
        }
    }
    // Going from 14.01 to 13.99 changes the rounded-up value from 15 to 14 and redraws; 13.99 to
    // 13.97 does not. Reaching 0 always differs from before, so the final state is drawn.
    if (std::ceil(secondsLeft) != before) RefreshLabel();  // the label shows whole seconds
}

void HouseAdCard::RefreshLabel() {
    int whole = int(std::ceil(secondsLeft));
    if (engine::Text* label = countdownLabel.Get()) {
        if (rewarded) label->text = rewardEarned ? "Reward earned!" : fmt::format("Reward in {} s", whole);
        else label->text = whole > 0 ? fmt::format("You can close this in {} s", whole) : "";
    }
    if (engine::Button* button = closeButton.Get()) {
        button->interactable = CanClose();
        button->gameObject()->SetActive(CanClose());
    }
}

}  // namespace velmora

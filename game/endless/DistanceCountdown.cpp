/*
 * Counts down the metres left to targetDistance on a label. StartCounting launches the Count loop,
 * which takes the distance driven from the DistanceUI, passes the rest to SetDistance and ends
 * with the ReachedTarget hook once nothing is left. Derived classes set the target and use the
 * hook.
 */
#include "game/endless/DistanceCountdown.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/core/tweens/TweenUI.h"
#include "game/endless/DistanceUI.h"

namespace velmora {

void DistanceCountdown::SetDistance(float dist) {
    // Zero or less hides the object; 0.5 still shows it, with the label reading 0.
    gameObject()->SetActive(dist > 0);
    if (!countdownLabel) countdownLabel = GetComponent<engine::Text>();
    if (engine::Text* label = countdownLabel.Get()) label->text = CorvaneUtilities::ToFormattedThousands(int64_t(dist));
}

bool DistanceCountdown::IsShown() const { return gameObject()->activeSelf(); }

void DistanceCountdown::StopCounting() { StopRoutine(updateCoroutine); }

void DistanceCountdown::StartCounting() {
    // Stopping first keeps it to one loop, however often counting is started.
    StopCounting();
    gameObject()->SetActive(true);
    if (!distanceUI) distanceUI = engine::Engine::Current().FindObjectOfType<DistanceUI>();
    updateCoroutine = StartRoutine(Count());
}

engine::Routine DistanceCountdown::Count() {
    while (true) {
        // The wait comes first, so the label keeps its old text for the first 0.1 seconds.
        co_await engine::Wait::Seconds(kRefreshSeconds);
        float left = Remaining();
        SetDistance(left);
        if (left <= 0) {
            // SetDistance has already hidden the object by now, and ShowLabel changes only the
            // text, so an override that wants to show something must activate the object itself.
            ReachedTarget();
            updateCoroutine = {};
            co_return;
        }
    }
}

float DistanceCountdown::Remaining() {
    DistanceUI* counter = distanceUI.Get();
    // Without a distance counter the whole target is still left.
    return targetDistance - (counter ? counter->distance : 0);
}

void DistanceCountdown::ShowLabel(const char* text) {
    if (!countdownLabel) countdownLabel = GetComponent<engine::Text>();
    if (engine::Text* label = countdownLabel.Get()) label->text = text;
}

void DistanceCountdown::Hide() { gameObject()->SetActive(false); }

void ShowFloatingText(const std::string& text, engine::Color color) {
    engine::Log::Info("Floating message: {}", text);
    TweenUI* message = TweenHelper::CreateTween(text, "", false);
    if (!message) return;
    message->SetDuration(3, 3);
    if (engine::Text* label = message->Text()) label->color = color;
}

}  // namespace velmora

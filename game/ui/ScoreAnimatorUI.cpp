/*
 * Counts a label up by adding a fixed step each frame. SetScore resets the count, then either
 * shows the score at once or starts CountUp; both write through Show, which falls back to
 * Truncated when the formatter is empty.
 */
#include "game/ui/ScoreAnimatorUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace velmora {

std::string ScoreAnimatorUI::Truncated(float value) { return std::to_string(int64_t(std::trunc(value))); }

void ScoreAnimatorUI::Fields(engine::FieldTable<ScoreAnimatorUI>& t) {
    t.Add("targetLabel", &ScoreAnimatorUI::targetLabel).Add("duration", &ScoreAnimatorUI::duration);
}

void ScoreAnimatorUI::Awake() {
    if (!targetLabel) targetLabel = GetComponent<engine::Text>();
}

void ScoreAnimatorUI::Show(float value) {
    if (engine::Text* label = targetLabel.Get()) label->text = formatter ? formatter(value) : Truncated(value);
}

void ScoreAnimatorUI::SetScore(float score, bool animate) {
    // Two counts running together would both add to currentScore, so the old one ends first.
    StopRoutine(counting);
    currentScore = 0;
    targetScore = score;
    if (!animate || targetScore <= 0) {
        Show(score);
        return;
    }
    float frames = duration * float(engine::Time::targetFrameRate());
    // A target of 300 over 1 second at 60 frames gives a step of 5. With no frames to spread over,
    // the whole target is added in one step.
    float step = frames > 0 ? (targetScore - currentScore) / frames : targetScore;
    counting = StartRoutine(CountUp(step));
}

engine::Routine ScoreAnimatorUI::CountUp(float step) {
    while (true) {
        co_await engine::Wait::EndOfFrame();
        if (!(targetScore > std::trunc(currentScore))) break;
        currentScore += step;
        Show(currentScore);
    }
    // Steps rarely land exactly on the target, so the exact value is written last.
    Show(targetScore);
}

}  // namespace velmora

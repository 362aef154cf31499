/*
 * Shows progress towards one target and notes when it is met. New values enter through the virtual
 * SetCurrentValue, which updates the text and bar and calls TargetCompleted the first time
 * CheckTarget holds. ResetTarget starts a row over. The time limit counts down instead of up, so
 * it replaces the display, the check and the reset, while the coin and flip rows use the base
 * behaviour unchanged.
 */
#include "game/ui/targets/GameTargetBaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace velmora {

void GameTargetBaseUI::Fields(engine::FieldTable<GameTargetBaseUI>& t) {
    t.Add("targetText", &GameTargetBaseUI::targetText)
        .Add("tick", &GameTargetBaseUI::tick)
        .Add("progressBar", &GameTargetBaseUI::progressBar)
        .Add("levelTarget", &GameTargetBaseUI::levelTarget);
}

void GameTargetBaseUI::Start() {
    if (!targetText) engine::Log::Error("TargetText can not be null");
}

void GameTargetBaseUI::SetCurrentValue(int value) {
    currentValue = value;
    SetText(fmt::format("{} / {}", value, levelTarget.target));
    // With a target of 10, a value of 3 fills 0.3 and a value of 12 is held at 1, though the text
    // still reads "12 / 10". A target of 0 would divide by zero, so the bar stays empty.
    SetFill(levelTarget.target > 0 ? std::clamp(float(value) / float(levelTarget.target), 0.0f, 1.0f) : 0);
    // The flag keeps later values from completing the row again until ResetTarget lowers it.
    if (!isCompleted && CheckTarget()) TargetCompleted();
}

void GameTargetBaseUI::TargetCompleted() {
    ShowTick(true);
    isCompleted = true;
}

void GameTargetBaseUI::ResetTarget() {
    isCompleted = false;
    SetCurrentValue(0);
    ShowTick(false);
    SetFill(0);
}

void GameTargetBaseUI::PromoteUI() {
    engine::Ref<GameTargetBaseUI> self(this);
    // Grows to 1.2 and shrinks back, a quarter second each way; the row may be gone by the end of
    // the first half, hence the check.
    engine::Tweens::Scale(transform(), kPromoteScale, kPromoteSeconds).OnComplete([self] {
        if (GameTargetBaseUI* row = self.Get()) engine::Tweens::Scale(row->transform(), 1.0f, kPromoteSeconds);
    });
}

void GameTargetBaseUI::ApplyDifficultySegment(int target) {
    // Only the number is replaced; the target type stays, since GameTargetUI finds rows by it.
    levelTarget.target = target;
    ResetTarget();
}

void GameTargetBaseUI::SetText(const std::string& text) {
    if (engine::Text* label = targetText.Get()) label->text = text;
}

void GameTargetBaseUI::SetFill(float amount) {
    if (engine::Image* bar = progressBar.Get()) bar->fillAmount = amount;
}

void GameTargetBaseUI::ShowTick(bool show) {
    if (engine::GameObject* mark = tick.Get()) mark->SetActive(show);
}

void GameTargetCollectCoinUI::Fields(engine::FieldTable<GameTargetCollectCoinUI>& t) { t.Inherit<GameTargetBaseUI>(); }
void GameTargetFlipUI::Fields(engine::FieldTable<GameTargetFlipUI>& t) { t.Inherit<GameTargetBaseUI>(); }
void GameTargetDrawLimitUI::Fields(engine::FieldTable<GameTargetDrawLimitUI>& t) { t.Inherit<GameTargetBaseUI>(); }

void GameTargetTimeLimitUI::Fields(engine::FieldTable<GameTargetTimeLimitUI>& t) {
    t.Inherit<GameTargetBaseUI>();
}

void GameTargetTimeLimitUI::Awake() {
    // Kept before any warning paints the label red, so that SetCurrentValue can bring the colour
    // back.
    if (engine::Text* label = targetText.Get()) originalColor = label->color;
}

void GameTargetTimeLimitUI::SetCurrentValue(int value) {
    currentValue = value;
    SetText(std::to_string(value));
    engine::Text* label = targetText.Get();
    // At 6 the label has its own colour; from 5 down to 0 each call paints it red and pulses the
    // row once.
    if (value > kWarnSeconds) {
        if (label) label->color = originalColor;
        return;
    }
    if (label) label->color = engine::Color{0.9f, 0.15f, 0.15f, 1};
    PromoteUI();
}

void GameTargetTimeLimitUI::ResetTarget() {
    GameTargetBaseUI::ResetTarget();
    // The base reset leaves the row at 0, which for a countdown means no time left, so the full
    // time has to be written last.
    SetCurrentValue(levelTarget.target);
}

void GameTargetTimeLimitUI::ApplySegmentValue(int amount) {
    segmentIncreaseAmount = amount;
    // Adds to the target, so 30 with an amount of 10 becomes 40, and the seconds shown stay until
    // the next SetCurrentValue. ApplyDifficultySegment replaces the target and resets the row
    // instead.
    levelTarget.target += amount;
}

}  // namespace velmora

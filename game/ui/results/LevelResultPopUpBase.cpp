/*
 * Carries the behaviour both level results share. SetLevelResult hands the result to the derived
 * SetGameResults, which fills the fields and gives its own routine to StartReveal; that routine is
 * put together from the PopIn helpers. A single handle tracks the running reveal, so a new result
 * or a release stops the old one. The buttons lead to the derived RestartGame or back to the car
 * selection.
 */
#include "game/ui/results/LevelResultPopUpBase.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/level/StartRally.h"
#include "game/ui/RewardedVideoButtonUI.h"
#include "game/ui/ScoreAnimatorUI.h"

namespace velmora {

void LevelResultPopUpBase::Fields(engine::FieldTable<LevelResultPopUpBase>& t) {
    t.Inherit<PopUpBase>()
        .Add("title", &LevelResultPopUpBase::title)
        .Add("coin", &LevelResultPopUpBase::coin)
        .Add("score", &LevelResultPopUpBase::score)
        .Add("rateButton", &LevelResultPopUpBase::rateButton)
        .Add("backButton", &LevelResultPopUpBase::backButton)
        .Add("restartButton", &LevelResultPopUpBase::restartButton)
        .Add("rewardedVideoButton", &LevelResultPopUpBase::rewardedVideoButton)
        .Add("coinText", &LevelResultPopUpBase::coinText)
        .Add("scoreBonusText", &LevelResultPopUpBase::scoreBonusText);
}

void LevelResultPopUpBase::Init() {
    PopUpBase::Init();
    engine::Ref<LevelResultPopUpBase> self(this);
    // Wraps an action so that a layout without the button is skipped, and a press after the pop-up
    // is gone does nothing because the Ref is checked first.
    auto press = [self](engine::GameObject* button, auto action) {
        if (!button) return;
        SetCallBackForButton(button->GetComponent<engine::Button>(), [self, action] {
            if (LevelResultPopUpBase* popUp = self.Get()) action(*popUp);
        });
    };
    press(restartButton.Get(), [](LevelResultPopUpBase& p) { p.RestartGame(); });
    press(backButton.Get(), [](LevelResultPopUpBase& p) { p.BackToMenuButonClicked(); });
}

void LevelResultPopUpBase::SetLevelResult(const LevelResult& result) { SetGameResults(result); }

// Hidden again so that the next reveal starts from nothing.
void LevelResultPopUpBase::ReleasePopUp() {
    // Stopped before the hiding, since a reveal still under way would switch further elements on
    // again afterwards.
    StopRoutine(reveal);
    for (engine::GameObject* element : RevealedElements())
        if (element) element->SetActive(false);
}

std::vector<engine::GameObject*> LevelResultPopUpBase::RevealedElements() const {
    return {title.Get(), coin.Get(), score.Get(), rateButton.Get(), backButton.Get(), restartButton.Get(),
            rewardedVideoButton ? rewardedVideoButton->gameObject() : nullptr};
}

void LevelResultPopUpBase::StartReveal(engine::Routine routine) {
    // Two reveals at once would both reset the scale of the same elements.
    StopRoutine(reveal);
    reveal = StartRoutine(std::move(routine));
}

engine::Routine LevelResultPopUpBase::PopIn(engine::GameObject* element) {
    // A missing element ends at once and costs no pause, so the rest of the sequence moves up.
    if (!element) co_return;
    element->SetActive(true);
    element->transform().SetLocalScale(engine::Vector3::zero());
    engine::Tweens::Scale(element->transform(), 1.0f, kPopInSeconds);
    // Covers the growth and the pause, 0.2 + 0.1 = 0.3 seconds per element; four buttons in a row
    // therefore take about 1.2 seconds.
    co_await engine::Wait::Seconds(kPopInSeconds + kPopInPauseSeconds);
}

engine::Routine LevelResultPopUpBase::PopInButtons(std::vector<engine::GameObject*> buttons) {
    for (engine::GameObject* button : buttons) co_await PopIn(button);
}

engine::Routine LevelResultPopUpBase::PopInVideoButton(int coins) {
    RewardedVideoButtonUI* video = rewardedVideoButton.Get();
    if (!video) co_return;
    co_await PopIn(video->gameObject());
    // Refreshed only after the pop-in has finished, with the coin total the caller worked out.
    video->RefreshUI(coins);
}

void LevelResultPopUpBase::RestartTheDrive() {
    // Put back to normal first, so that a slowed or stopped clock is not carried into the new
    // drive.
    engine::Time::SetTimeScale(1);
    if (auto* rally = engine::Engine::Current().FindObjectOfType<StartRally>()) rally->RestartRally();
    ClosePopUp();
}

void LevelResultPopUpBase::BackToMenuButonClicked() { ChangeScene(VelmoraConstants::SCENE_CAR_SELECTION); }

void LevelResultPopUpBase::ChangeScene(const std::string& sceneName) {
    ClosePopUp();
    GameManager::LoadScene(sceneName);
}

}  // namespace velmora

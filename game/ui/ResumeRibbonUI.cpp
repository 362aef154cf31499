/*
 * Runs the countdown as one routine: it shows the ribbon, stops the car, drawing and loud music,
 * steps from 3 to 1, then releases them. The routine handle doubles as the running state, so it is
 * cleared at the end of a run. Scene objects are looked up when needed and may be absent, in which
 * case their part is skipped.
 */
#include "game/ui/ResumeRibbonUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizationConstants.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/drawing/LineDrawController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFuelController.h"

namespace velmora {
namespace {

void PlayEffect(const char* key) {
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->PlayAudioEffect(key);
}

void SetMusicVolume(float volume) {
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->SetBGMusicVolume(volume);
}

}  // namespace

void ResumeRibbonUI::Fields(engine::FieldTable<ResumeRibbonUI>& t) {
    t.Add("ribbonText", &ResumeRibbonUI::ribbonText).Add("grid", &ResumeRibbonUI::grid);
}

// Steps above 3 count as 3 and steps below 1 as 1; the text and audio keys follow the same split.
engine::Color ResumeRibbonUI::StepColor(int step) {
    if (step >= 3) return {1, 0, 0, 1};
    if (step == 2) return {1, 0.92f, 0.016f, 1};
    return {0, 1, 0, 1};
}

const char* ResumeRibbonUI::StepTextKey(int step) {
    using L = VelmoraLocalizationConstants;
    return step >= 3 ? L::UI_RESUME_RIBBON_READY : step == 2 ? L::UI_RESUME_RIBBON_SET : L::UI_RESUME_RIBBON_GO;
}

const char* ResumeRibbonUI::StepAudioKey(int step) { return step >= 3 ? "Ready" : step == 2 ? "Set" : "Go"; }

// A new run replaces one still going (a restart pressed during the ribbon of a revive).
void ResumeRibbonUI::RestartResumeRibbon(std::function<void()> callback) {
    // Stopping the earlier run also drops its callback, so only the latest request gets to release
    // the car.
    StopRoutine(ribbonRoutine);
    ribbonRoutine = StartRoutine(Run(std::move(callback)));
}

// The callback is taken by value so that it lives in the routine across the waits; a reference
// could dangle after the first one. Three steps of 0.75 s make 2.25 s, and a callback then runs at
// about 2.5 s.
engine::Routine ResumeRibbonUI::Run(std::function<void()> callback) {
    ShowRibbon(true);
    HoldTheCar();
    for (int step = 3; step >= 1; --step) {
        ShowStep(step);
        co_await engine::Wait::Seconds(kStepSeconds);
    }
    // Without a callback the car is released here. With one, drawing, fuel and music come back
    // now, but the car's physics stay stopped for the callback to deal with.
    LetGo(!callback);
    if (callback) {
        co_await engine::Wait::Seconds(kCallbackDelaySeconds);
        callback();
    }
    // Must stay last, since IsRunning reports true until the handle is emptied, including during
    // the delay and the callback.
    ribbonRoutine = {};
}

void ResumeRibbonUI::ShowRibbon(bool show) {
    if (engine::GameObject* background = grid.Get()) background->SetActive(show);
    if (LocalizedUI* text = ribbonText.Get()) text->gameObject()->SetActive(show);
}

// Undone by LetGo, except that the car's physics may be left to the callback.
void ResumeRibbonUI::HoldTheCar() {
    auto& scene = engine::Engine::Current();
    if (auto* car = scene.FindObjectOfType<CarController>()) car->StopCarPhysics();
    if (auto* draw = scene.FindObjectOfType<LineDrawController>()) draw->isEnabled = false;
    SetMusicVolume(kHeldMusicVolume);
}

void ResumeRibbonUI::ShowStep(int step) {
    // Set even when there is no ribbon text, so ShownStep follows the countdown regardless of the
    // display.
    shownStep = step;
    if (LocalizedUI* text = ribbonText.Get()) {
        text->RefreshText(StepTextKey(step));
        if (auto* label = text->GetComponent<engine::Text>()) label->color = StepColor(step);
    }
    PlayEffect(StepAudioKey(step));
    PlayEffect(step == 3 ? "CountdownFinish" : "Countdown");
}

void ResumeRibbonUI::LetGo(bool resumeTheCar) {
    ShowRibbon(false);
    shownStep = 0;
    auto& scene = engine::Engine::Current();
    if (auto* draw = scene.FindObjectOfType<LineDrawController>()) {
        draw->isEnabled = true;
        // Clears a limit reached before the hold, so that drawing starts afresh along with the
        // fuel.
        draw->isDrawLimitReached = false;
    }
    // Sets normal speed whatever the scale was before, so a slowed or stopped game does not carry
    // over into the drive.
    engine::Time::SetTimeScale(1);
    SetMusicVolume(kDrivingMusicVolume);
    auto* car = scene.FindObjectOfType<CarController>();
    // The fuel controller sits on the car's object, so without a car the lookup is skipped. It is
    // restarted whether or not the car is released here.
    if (auto* fuel = car ? car->GetComponent<CarFuelController>() : nullptr) fuel->RestartFuelController();
    if (car && resumeTheCar) car->ResumeCarPhysics(true);
}

}  // namespace velmora

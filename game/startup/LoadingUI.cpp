/*
 * Update turns the real time since Start into a percentage, shows it as text and bar, and starts
 * FinishLoading when it reaches 100. Reaching 100 needs both the elapsed time and the
 * initializer's isReady. A settings error takes over the progress text and ends the updates, so
 * the garage is not opened. The player id is filled in by its own routine and holds nothing up.
 */
#include "game/startup/LoadingUI.h"

#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/startup/InitializeGame.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/platform/Platform.h"
#include "game/services/PlayFabManager.h"
#include "game/core/logging/LogCorvaneConstants.h"

#include <algorithm>

namespace velmora {

// The strings are the field names in documents, so the spelling progessImage has to match there as
// well.
void LoadingUI::Fields(engine::FieldTable<LoadingUI>& t) {
    t.Add("initializer", &LoadingUI::initializer)
        .Add("loadingDuration", &LoadingUI::loadingDuration)
        .Add("appVersion", &LoadingUI::appVersion)
        .Add("playerId", &LoadingUI::playerId)
        .Add("progressText", &LoadingUI::progressText)
        .Add("progessImage", &LoadingUI::progessImage);
}

void LoadingUI::Start() {
    startTime = float(engine::Time::realtimeSinceStartup());
    if (engine::Text* label = appVersion.Get()) label->text = "Version: " + Platform::Info().ApplicationVersion();
    StartRoutine(ShowPlayerId());
}

engine::Routine LoadingUI::ShowPlayerId() {
    co_await PlayFabManager::WaitForActivation();
    if (engine::Text* label = playerId.Get()) label->text = "PlayerId : " + PlayFabManager::Instance()->playFabId;
}

bool LoadingUI::StartUpDone() const {
    InitializeGame* init = initializer.Get();
    // A missing initializer counts as not done, which keeps the bar at 99.
    return init && init->isReady;
}

// The bar follows the time but stops short of its end until start-up is done: the screen lasts at least
// loadingDuration and never shows 100 before the game is ready.
void LoadingUI::Update() {
    if (isFinished) return;
    if (ShowSettingsError()) return;
    diffTime = float(engine::Time::realtimeSinceStartup()) - startTime;
    // With loadingDuration 2, half a second gives 25, and 3 seconds give 150, which is cut to 99
    // or 100. A duration of zero or less counts as already over.
    float share = loadingDuration > 0 ? diffTime / loadingDuration : 1.0f;
    progressVal = std::clamp(int(share * 100), 0, StartUpDone() ? 100 : 99);
    if (LocalizedUI* label = progressText.Get()) label->RefreshText("", {"Percentage", std::to_string(progressVal)});
    if (engine::Image* bar = progessImage.Get()) bar->fillAmount = float(progressVal) / 100.0f;
    if (progressVal >= 100) {
        // Set before the routine starts, so later frames return at the top and FinishLoading is
        // started once.
        isFinished = true;
        StartRoutine(FinishLoading());
    }
}

// Without its settings the game cannot start: say so instead of waiting for ever.
bool LoadingUI::ShowSettingsError() {
    if (!GameManager::IsManagerActive() || GameManager::Instance()->settingsError.empty()) return false;
    isFinished = true;
    if (LocalizedUI* label = progressText.Get()) {
        // The localized label is switched off, and the error goes straight into the Text on the
        // same object.
        label->SetEnabled(false);
        if (auto* text = label->GetComponent<engine::Text>()) text->text = GameManager::Instance()->settingsError;
    }
    return true;
}

engine::Routine LoadingUI::FinishLoading() {
    engine::Ref<LoadingUI> self(this);
    // The lambda copies the Ref, so a check made after the screen is gone answers false instead of
    // reading a dead object.
    co_await engine::Wait::Until([self] { return self && self->StartUpDone(); });
    LogManager::LogCustom(LogCorvaneConstants::EVENT_LOADING_COMPLETED);
    GameManager::LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
}

}  // namespace velmora

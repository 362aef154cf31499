/*
 * Freezes the game by setting the time scale to 0 and disabling line drawing, then undoes this
 * according to the button pressed. The freeze is applied in Init for a fresh dialog and in
 * ResetPopUp for a pooled one. Both the time scale and the drawing flag live outside the dialog,
 * so closing it has to be paired with restoring them.
 */
#include "game/ui/PausePopUp.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/drawing/LineDrawController.h"

namespace velmora {
namespace {

// Does nothing in a scene that has no line drawing controller.
void EnableDrawing(bool enable) {
    if (auto* draw = engine::Engine::Current().FindObjectOfType<LineDrawController>()) draw->isEnabled = enable;
}

}  // namespace

void PausePopUp::Fields(engine::FieldTable<PausePopUp>& t) {
    t.Inherit<PopUpBase>()
        .Add("resumeButton", &PausePopUp::resumeButton)
        .Add("mainMenuButton", &PausePopUp::mainMenuButton);
}

void PausePopUp::Init() {
    PopUpBase::Init();
    if (!isPoolable) {  // shown fresh, not through ResetPopUp
        engine::Time::SetTimeScale(0);
        EnableDrawing(false);
    }
    // The button callbacks test this reference before use, so they do nothing once the dialog is
    // gone.
    engine::Ref<PausePopUp> self(this);
    SetCallBackForButton(resumeButton.Get(), [self] {
        if (self) self->ResumeGame();
    });
    SetCallBackForButton(mainMenuButton.Get(), [self] {
        if (self) self->BackToMainMenu();
    });
}

// A pooled dialog can be shown again after ResumeGame has set the time scale back to 1, so the
// freeze is applied on each reset and not just once.
void PausePopUp::ResetPopUp() {
    PopUpBase::ResetPopUp();
    engine::Time::SetTimeScale(0);
    EnableDrawing(false);
}

void PausePopUp::ResumeGame() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_PAUSE_POPUP_RESUME);
    ClosePopUp();
    EnableDrawing(true);
    engine::Time::SetTimeScale(1);
}

void PausePopUp::BackToMainMenu() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_PAUSE_POPUP_BACK_TO_MAIN_MENU);
    // The time scale is global, not part of the scene; left at 0 it would carry over and the
    // garage would start frozen.
    engine::Time::SetTimeScale(1);
    ClosePopUp();
    GameManager::LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);
}

}  // namespace velmora

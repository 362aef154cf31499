/*
 * Offers two ways out of the quit dialog: playing on clears the game manager's flag and closes it,
 * quitting ends the application. Each choice, and the dialog's initialisation, is logged.
 */
#include "game/ui/QuitPopUp.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"

namespace velmora {

void QuitPopUp::Fields(engine::FieldTable<QuitPopUp>& t) {
    t.Inherit<PopUpBase>().Add("playButton", &QuitPopUp::playButton).Add("quitButton", &QuitPopUp::quitButton);
}

void QuitPopUp::Init() {
    PopUpBase::Init();
    LogManager::LogCustom(LogCorvaneConstants::EVENT_QUIT_POPUP_START);
    engine::Ref<QuitPopUp> self(this);
    // Both callbacks go through the testable reference, so a press after the dialog is gone has no
    // effect.
    SetCallBackForButton(playButton.Get(), [self] {
        if (self) self->ResumeGame();
    });
    SetCallBackForButton(quitButton.Get(), [self] {
        if (self) self->QuitGame();
    });
}

void QuitPopUp::ResumeGame() {
    // Clears the manager's mark that the dialog is showing, which would otherwise outlast it;
    // skipped when no manager is active.
    if (GameManager::IsManagerActive()) GameManager::Instance()->isQuitShowed = false;
    LogManager::LogCustom(LogCorvaneConstants::EVENT_QUIT_POPUP_PLAY);
    ClosePopUp();
}

void QuitPopUp::QuitGame() {
    // Logged before Quit, while the application is still running normally.
    LogManager::LogCustom(LogCorvaneConstants::EVENT_QUIT_POPUP_QUIT);
    engine::Engine::Current().Quit();
}

}  // namespace velmora

#include "game/ui/QuitPopUp.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/logging/LogManager.h"

namespace velmora {

void QuitPopUp::Fields(engine::FieldTable<QuitPopUp>& t) {
    t.Inherit<PopUpBase>().Add("playButton", &QuitPopUp::playButton).Add("quitButton", &QuitPopUp::quitButton);
}

void QuitPopUp::Init() {
    PopUpBase::Init();
    LogManager::LogCustom("QuitPopUp_Start");
    engine::Ref<QuitPopUp> self(this);
    SetCallBackForButton(playButton.Get(), [self] {
        if (self) self->ResumeGame();
    });
    SetCallBackForButton(quitButton.Get(), [self] {
        if (self) self->QuitGame();
    });
}

void QuitPopUp::ResumeGame() {
    if (GameManager::IsManagerActive()) GameManager::Instance()->isQuitShowed = false;
    LogManager::LogCustom("QuitPopUp_Play");
    ClosePopUp();
}

void QuitPopUp::QuitGame() {
    LogManager::LogCustom("QuitPopUp_Quit");
    engine::Engine::Current().Quit();
}

}  // namespace velmora

#pragma once
// The pause dialog of a drive: the game stands still while it shows; resume, or back to the garage.
#include "game/core/popups/PopUpBase.h"

namespace velmora {

class PausePopUp : public PopUpBase {
public:
    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> mainMenuButton;

    static void Fields(engine::FieldTable<PausePopUp>& t);

    void Init() override;
    void ResetPopUp() override;
    void ResumeGame();
    void BackToMainMenu();
};

}  // namespace velmora

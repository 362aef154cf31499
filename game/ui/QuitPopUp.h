#pragma once
// Opened by the back key outside a drive: play on, or end the application.
#include "game/core/popups/PopUpBase.h"

namespace velmora {

class QuitPopUp : public PopUpBase {
public:
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> quitButton;

    static void Fields(engine::FieldTable<QuitPopUp>& t);

    void Init() override;
    void ResumeGame();
    void QuitGame();
};

}  // namespace velmora

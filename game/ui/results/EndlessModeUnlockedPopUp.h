#pragma once
// The invitation to the endless mode, opened by the first win of the level that unlocks it.
#include "game/core/popups/PopUpBase.h"

namespace velmora {

class EndlessModeUnlockedPopUp : public PopUpBase {
public:
    engine::Ref<engine::Button> playButton;

    static void Fields(engine::FieldTable<EndlessModeUnlockedPopUp>& t);

    void Init() override;
    void PlayButtonClicked();
    void CancelButtonClicked();
};

}  // namespace velmora

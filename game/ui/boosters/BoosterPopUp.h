#pragma once
// Where coins buy a booster for the current rally: the game stands still and no road is drawn while it is open.
#include "game/core/popups/PopUpBase.h"

namespace velmora {

class LineDrawController;

class BoosterPopUp : public PopUpBase {
public:
    engine::Ref<LineDrawController> drawController;  // found by its tag on first use

    static void Fields(engine::FieldTable<BoosterPopUp>& t);
    void Init() override;
    void ResetPopUp() override;
    void ClosePopUp() override;
    void CloseButtonClicked();

private:
    void Hold();  // on first showing and on each reuse from the pool
    void EnableDrawing(bool enable);
    bool holding = false;
};

}  // namespace velmora

/*
 * Stops game time and road drawing while the booster offer is open, and starts both again on
 * closing. Init and ResetPopUp both go through Hold, and ClosePopUp undoes it; the holding flag
 * pairs the two.
 */
#include "game/ui/boosters/BoosterPopUp.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/drawing/LineDrawController.h"

namespace velmora {

void BoosterPopUp::Fields(engine::FieldTable<BoosterPopUp>& t) { t.Inherit<PopUpBase>(); }

void BoosterPopUp::Init() {
    PopUpBase::Init();
    engine::Ref<BoosterPopUp> self(this);
    SetCallBackForCancelButton([self] {
        if (self) self->CloseButtonClicked();
    });
    Hold();
}

void BoosterPopUp::ResetPopUp() {
    PopUpBase::ResetPopUp();
    Hold();
}

void BoosterPopUp::Hold() {
    // Lets a second call pass without effect, so one opening is logged once.
    if (holding) return;
    holding = true;
    engine::Time::SetTimeScale(0);
    EnableDrawing(false);
    LogManager::LogCustom(VelmoraLogConstants::EVENT_BOOSTER_POPUP_START);
}

void BoosterPopUp::ClosePopUp() {
    PopUpBase::ClosePopUp();
    // A repeated close must not set the time scale to 1 again, as something else may have stopped
    // the game since.
    if (!holding) return;
    holding = false;
    engine::Time::SetTimeScale(1);
    EnableDrawing(true);
}

void BoosterPopUp::CloseButtonClicked() {
    LogManager::LogCustom(VelmoraLogConstants::EVENT_BOOSTER_POPUP_CLOSE);
    ClosePopUp();
}

void BoosterPopUp::EnableDrawing(bool enable) {
    if (!drawController) drawController = LineDrawController::Find();
    if (LineDrawController* lines = drawController.Get()) lines->isEnabled = enable;
}

}  // namespace velmora

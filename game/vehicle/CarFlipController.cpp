#include "game/vehicle/CarFlipController.h"

#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"
#include "game/core/logging/LogManager.h"
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/economy/InventoryManager.h"
#include "game/vehicle/FlipReport.h"

#include <cmath>

namespace velmora {
namespace {

// The signed shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace

void CarFlipController::Fields(engine::FieldTable<CarFlipController>& t) {
    t.Add("isEnabled", &CarFlipController::isEnabled)
        .Add("checkPeriod", &CarFlipController::checkPeriod)
        .Add("flipPrice", &CarFlipController::flipPrice);
}

void CarFlipController::Start() { StartRoutine(FlipCheck()); }

void CarFlipController::ResetController() {
    lastRotation = 0;
    isFrontFlip = false;
    isBackFlip = false;
    flipCount = 0;
    totalAngle = kInitialTotalAngle;
    isEnabled = true;
}

engine::Routine CarFlipController::FlipCheck() {
    while (true) {
        co_await engine::Wait::Seconds(checkPeriod);
        if (isEnabled) CheckRotation();
    }
}

// Turning back does not re-arm a flip: only passing a full further turn does.
void CarFlipController::CheckRotation() {
    float rotation = transform().rotation();
    totalAngle += DeltaAngle(lastRotation, rotation);
    lastRotation = rotation;
    if (totalAngle > 540) {
        isFrontFlip = false;
        totalAngle -= 360;
    } else if (totalAngle > 450 && !isFrontFlip) {
        FrontFlip();
    } else if (totalAngle < -180) {
        isBackFlip = false;
        totalAngle += 360;
    } else if (totalAngle < -90 && !isBackFlip) {
        BackFlip();
    }
}

void CarFlipController::FrontFlip() {
    Pay(flipPrice, "Flip_Front");
    isFrontFlip = true;
}

void CarFlipController::BackFlip() {
    Pay(2 * flipPrice, "Flip_Back");
    isBackFlip = true;
}

// The floating "Front Flip +25 Coins" message joins here once the tween widgets exist.
void CarFlipController::Pay(int coins, const char* eventName) {
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, coins);
    LogManager::LogCustom(eventName);
    flipCount += 1;
    if (auto* panel = dynamic_cast<IFlipReportUI*>(FindComponentImplementing<IFlipReportUI>())) panel->ReportFlip();
}

}  // namespace velmora

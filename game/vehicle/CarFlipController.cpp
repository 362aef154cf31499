/*
 * Pays coins for flips by adding up how far the car has turned. Start launches a routine that runs
 * CheckRotation every checkPeriod; a check adds the signed turn since the last one to totalAngle
 * and, past a threshold, either pays through Pay or re-arms that direction. Because totalAngle
 * starts at 180, the front and back thresholds lie equally far from the start.
 */
#include "game/vehicle/CarFlipController.h"

#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/core/logging/LogManager.h"
#include "game/core/logging/VelmoraLogConstants.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/core/tweens/TweenUI.h"
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/economy/InventoryManager.h"
#include "game/vehicle/FlipReport.h"

#include <cmath>

namespace velmora {
namespace {

// The signed shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of to - from and leaves d between -360 and 360, so one correction is
    // enough. From 350 to 10 gives -340, then 20; an exact half turn comes out as 180 either way.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

constexpr float kMessageSeconds = 3;  // both the rise and the fade of the flip message
const engine::Color kMessageColor{0.18f, 0.8f, 0.34f, 1};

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
        // While disabled, lastRotation stays put, so the first check after enabling measures from
        // the last angle seen.
        if (isEnabled) CheckRotation();
    }
}

// Turning back does not re-arm a flip: only passing a full further turn does.
void CarFlipController::CheckRotation() {
    float rotation = transform().rotation();
    totalAngle += DeltaAngle(lastRotation, rotation);
    lastRotation = rotation;
    // From 180, turning 275 forward gives 455 and pays; at 541 the flag clears and the total drops
    // to 181. Backwards, -91 pays and -181 returns to 179. Only one branch runs per check.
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
    Pay(flipPrice, VelmoraLogConstants::EVENT_FLIP_FRONT, "Front Flip +" + std::to_string(flipPrice) + " Coins");
    isFrontFlip = true;
}

void CarFlipController::BackFlip() {
    Pay(2 * flipPrice, VelmoraLogConstants::EVENT_FLIP_BACK, "Back Flip +" + std::to_string(2 * flipPrice) + " Coins");
    isBackFlip = true;
}

void CarFlipController::Pay(int coins, const char* eventName, const std::string& message) {
    // The message is optional: coins, log entry and count follow even when no tween is made.
    if (TweenUI* shown = TweenHelper::CreateTween(message, TweenHelper::CENTER)) {
        shown->SetDuration(kMessageSeconds, kMessageSeconds);
        if (engine::Text* text = shown->Text()) text->color = kMessageColor;
    }
    if (InventoryManager::IsManagerActive()) InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, coins);
    LogManager::LogCustom(eventName);
    flipCount += 1;
    ReportFlip();
}

void CarFlipController::ReportFlip() {
    if (!gameTargetUI) gameTargetUI = FindComponentImplementing<IFlipReportUI>();
    if (auto* widget = dynamic_cast<IFlipReportUI*>(gameTargetUI.Get())) widget->ReportFlip();
}

}  // namespace velmora

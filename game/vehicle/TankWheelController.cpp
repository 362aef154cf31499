/*
 * Turns the object with one endless tween; linear ease keeps the speed even across each loop's
 * restart.
 */
#include "game/vehicle/TankWheelController.h"

#include "engine/tween/Tweens.h"

namespace velmora {

void TankWheelController::Start() {
    engine::Tweens::LocalRotate(transform(), -360, kSecondsPerTurn)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace velmora

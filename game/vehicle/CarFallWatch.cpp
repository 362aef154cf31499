// A car that has fallen clearly below every road and ground can never come back: its drive ends as a
// crash, where otherwise it would fall through an empty sky for ever.
#include "game/vehicle/CarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Layers.h"
#include "game/core/settings/VelmoraConstants.h"

#include <limits>

namespace velmora {

// Below the bottom of every collider on the road layer (the level's ground and drawn lines alike), by more
// than kFallBelowGround; never with no ground at all. The first collider not that far above settles it.
bool CarController::IsBelowTheWorld() const {
    int road = engine::Layers::NameToLayer(VelmoraConstants::LAYER_ROAD);
    float y = transform().position().y;
    bool anyGround = false;
    for (engine::Collider2D* collider : engine::Engine::Current().FindObjectsOfType<engine::Collider2D>()) {
        if (collider->gameObject()->layer != road || collider->isTrigger) continue;
        engine::Rect box = collider->bounds();
        if (!(box.width > 0 || box.height > 0) || !(box.yMin() < std::numeric_limits<float>::infinity())) continue;
        anyGround = true;
        if (!(y < box.yMin() - kFallBelowGround)) return false;
    }
    return anyGround;
}

engine::Routine CarController::FallWatch() {
    while (true) {
        co_await engine::Wait::Seconds(kFallCheckPeriod);
        if (isActive && IsBelowTheWorld()) AskWatchAndContinue(false);
    }
}

}  // namespace velmora

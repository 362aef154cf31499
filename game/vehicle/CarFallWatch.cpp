// A car that has fallen clearly below every road and ground can never come back: its drive ends as a
// crash, where otherwise it would fall through an empty sky for ever.
#include "game/vehicle/CarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Layers.h"
#include "game/core/settings/VelmoraConstants.h"

#include <limits>
#include <optional>

namespace velmora {
namespace {

// The bottom of the lowest collider on the road layer (the level's ground and drawn lines alike).
std::optional<float> LowestGround() {
    int road = engine::Layers::NameToLayer(VelmoraConstants::LAYER_ROAD);
    float lowest = std::numeric_limits<float>::infinity();
    for (engine::Collider2D* collider : engine::Engine::Current().FindObjectsOfType<engine::Collider2D>()) {
        if (collider->gameObject()->layer != road || collider->isTrigger) continue;
        engine::Rect box = collider->bounds();
        if (box.width > 0 || box.height > 0) lowest = std::min(lowest, box.yMin());
    }
    return lowest < std::numeric_limits<float>::infinity() ? std::optional(lowest) : std::nullopt;
}

}  // namespace

bool CarController::IsBelowTheWorld() const {
    std::optional<float> ground = LowestGround();
    return ground && transform().position().y < *ground - kFallBelowGround;
}

engine::Routine CarController::FallWatch() {
    while (true) {
        co_await engine::Wait::Seconds(kFallCheckPeriod);
        if (isActive && IsBelowTheWorld()) AskWatchAndContinue(false);
    }
}

}  // namespace velmora

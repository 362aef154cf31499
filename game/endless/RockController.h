#pragma once
// A rock rolled out by a rock generator: sized and pushed when placed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace velmora {

class RockController : public engine::Component {
public:
    engine::Vector2 force;
    float rockSize = 1;
    engine::Ref<engine::Rigidbody2D> rgBody;  // none: the object's own

    void RefreshRock();
};

}  // namespace velmora

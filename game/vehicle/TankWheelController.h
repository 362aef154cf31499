#pragma once
// One of the tank's road wheels: spins clockwise a full turn every half second, forever.
#include "engine/core/Component.h"

namespace velmora {

class TankWheelController : public engine::Component {
public:
    static constexpr float kSecondsPerTurn = 0.5f;
    void Start() override;
};

}  // namespace velmora

#pragma once
// On the root of the game scene's endless run: with a level selected it switches its object off, so the
// one game scene serves both ways to play.
#include "engine/core/Component.h"

namespace velmora {

class EndlessModeOnly : public engine::Component {
public:
    void Awake() override;
};

}  // namespace velmora

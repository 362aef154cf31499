#pragma once
// A falling rock: placed with its size (scale and mass alike) and a push. The tank shoves rocks aside.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class RockController : public engine::Component {
public:
    engine::Vector2 force;
    float rockSize = 1;
    engine::Ref<engine::Rigidbody2D> rgBody;

    static void Fields(engine::FieldTable<RockController>& t);

    void RefreshRock();
};

}  // namespace velmora

#pragma once
// The magnet booster's field: a large trigger circle on the car that pulls coins and fuel cans in from a
// distance while it is switched on. Made once; only its collider is switched.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CircleCollider2D;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarMagnetController : public engine::Component {
public:
    static constexpr float kRadius = 8;
    static constexpr const char* kObjectName = "magnet";

    engine::Ref<engine::CircleCollider2D> magnetCollider;

    static void Fields(engine::FieldTable<CarMagnetController>& t);

    void Start() override { Init(); }
    void Init();  // makes the field unless it exists
    void EnableMagnet(bool enable);
    bool IsMagnetOn() const;
};

}  // namespace velmora

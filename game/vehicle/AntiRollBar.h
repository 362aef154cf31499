#pragma once
// Keeps a car with a wheel off the road from tipping: while the wheels are not both on the road, the wheel
// that dropped (or slid) more since the last frame gets an upward push on the body, in proportion to the
// difference between the two.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class AntiRollBar : public engine::Component {
public:
    engine::Ref<engine::CircleCollider2D> wheelL, wheelR;
    float antiRollVal = 5000;
    engine::Ref<engine::Rigidbody2D> rgBody;
    bool isEnabled = false;
    engine::Vector2 wheelLLastPos, wheelRLastPos;
    float centerOfMass_X = 0, centerOfMass_Y = 0;
    uint32_t mask = 0;

    static void Fields(engine::FieldTable<AntiRollBar>& t);

    void Start() override;
    void Update() override;
    void EnableBar();   // on, with the centre of mass between the wheels
    void DisableBar();  // off, with the centre of mass at the body's origin

private:
    void Push(float amount, bool atRight);
    engine::Routine ApplyCenterOfMass(engine::Vector2 center);
};

}  // namespace velmora

#pragma once
// A self-contained driven wheel: it hangs itself on the body above it with a sprung wheel joint and, while
// it touches the road, turns towards the side of the screen held (or the arrow key pressed).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
class WheelJoint2D;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ContactTrigger;

class Wheel : public engine::Component {
public:
    static constexpr const char* kTriggerName = "contact_trigger";
    static constexpr const char* kRoadTag = "road";

    bool drive = true;
    float frequency = 4;
    float damping_ratio = 0.7f;
    float trigger_additional_radius = 0.04f;
    float max_tor = 2000;
    float a = 10;  // angular speed taken per frame while driving, degrees per second
    float torque = 0;
    engine::Ref<engine::WheelJoint2D> joint;
    engine::Ref<ContactTrigger> contactTrigger;

    static void Fields(engine::FieldTable<Wheel>& t);
    void Start() override;
    void Update() override;

    static int InputDirection();  // +1 right, -1 left, 0 none

private:
    void AddJoint(engine::Rigidbody2D& carBody, engine::Rigidbody2D& wheelBody);
    void AddContactTrigger();
};

}  // namespace velmora

#pragma once
// An axle on a sprung line: the connected body (the wheel) turns freely, or by the motor, and slides along
// the suspension direction against a spring. The wheel is marked as a fast body so it never tunnels.
#include "engine/physics/Joint2D.h"

namespace engine {

template <class T> class FieldTable;

class WheelJoint2D : public Joint2D {
public:
    static void Fields(FieldTable<WheelJoint2D>& t);  // document fields
    JointMotor2D motor;  // a negative speed turns the wheel clockwise: the car drives to the right
    bool useMotor = false;
    JointSuspension2D suspension;

    void SetMotor(JointMotor2D value);
    void SetUseMotor(bool value);
    void SetSuspension(JointSuspension2D value);

    float jointSpeed() const;        // the wheel's turn rate relative to this body, degrees per second
    float jointTranslation() const;  // along the suspension, metres

protected:
    b2Joint* Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) override;
    void Refresh() override;
};

}  // namespace engine

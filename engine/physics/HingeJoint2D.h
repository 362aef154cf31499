#pragma once
// A pin: this object's body turns about the anchor relative to the connected body (or the world), within
// optional limits and driven by an optional motor.
#include "engine/physics/Joint2D.h"

namespace engine {

template <class T> class FieldTable;

class HingeJoint2D : public Joint2D {
public:
    static void Fields(FieldTable<HingeJoint2D>& t);  // document fields
    JointMotor2D motor;  // a positive speed turns this body counter-clockwise
    bool useMotor = false;
    JointAngleLimits2D limits;  // this body's angle relative to the connected one, from the pose when made
    bool useLimits = false;

    void SetMotor(JointMotor2D value);
    void SetUseMotor(bool value);
    void SetLimits(JointAngleLimits2D value);
    void SetUseLimits(bool value);

    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second

protected:
    b2Joint* Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) override;
};

}  // namespace engine

/*
 * Builds the Box2D wheel joint between two bodies and keeps its motor and spring in step with the
 * component's settings. Create fills the definition but sets no spring; Refresh adds it to the
 * joint already stored. The setters keep accepted values in the fields, so those set while no
 * joint exists reach the next Create. Create replaces unusable numbers with defaults, while the
 * setters keep the old value in force.
 */
#include "engine/physics/WheelJoint2D.h"

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"

namespace engine {
namespace {

bool Usable(const JointMotor2D& m) { return IsFinite(m.motorSpeed) && IsFinite(m.maxMotorTorque) && m.maxMotorTorque >= 0; }
bool Usable(const JointSuspension2D& s) {
    return IsFinite(s.dampingRatio) && IsFinite(s.frequency) && IsFinite(s.angle) && s.dampingRatio >= 0 && s.frequency >= 0;
}

}  // namespace

b2Joint* WheelJoint2D::Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) {
    if (!Usable(motor)) {
        Log::Error("WheelJoint2D on '{}': motor ({}, {}) is not usable; the default is used", name(), motor.motorSpeed, motor.maxMotorTorque);
        motor = {};
    }
    if (!Usable(suspension)) {
        Log::Error("WheelJoint2D on '{}': suspension ({}, {}, {}) is not usable; the default is used", name(),
                   suspension.dampingRatio, suspension.frequency, suspension.angle);
        suspension = {};
    }
    b2WheelJointDef def;
    def.bodyA = own;
    def.bodyB = other;
    def.localAnchorA = ToB2(ownAnchor);
    def.localAnchorB = ToB2(otherAnchor);
    float angle = suspension.angle * Mathf::Deg2Rad;
    // The angle is a world direction at the moment of creation, stored relative to `own` so that
    // it turns with that body afterwards. At 90 degrees with `own` turned by 30, the local axis
    // points at 60.
    def.localAxisA = own->GetLocalVector(b2Vec2(std::cos(angle), std::sin(angle)));
    def.enableMotor = useMotor;
    def.motorSpeed = motor.motorSpeed * Mathf::Deg2Rad;  // Box2D turns b relative to a: negative is clockwise
    def.maxMotorTorque = motor.maxMotorTorque;
    def.collideConnected = enableCollision;
    if (other->GetUserData().pointer) other->SetBullet(true);  // a wheel, not the world's anchor
    return world.CreateJoint(&def);
}

// Frequency and damping ratio become a spring from the two bodies' masses, so it is redone when they change.
void WheelJoint2D::Refresh() {
    auto* w = static_cast<b2WheelJoint*>(joint);
    if (suspension.frequency > 0) {
        float stiffness = 0, damping = 0;
        // With masses 4 and 1 the effective mass is 4 * 1 / 5 = 0.8; a frequency of 2 then gives a
        // stiffness of 0.8 * (2 * pi * 2)^2, about 126.
        b2LinearStiffness(stiffness, damping, suspension.frequency, suspension.dampingRatio, w->GetBodyA(), w->GetBodyB());
        w->SetStiffness(stiffness);
        w->SetDamping(damping);
        w->EnableLimit(false);
    } else {
        // Frequency 0 means a rigid suspension: the limits 0 to 0 hold the wheel in place along
        // the axis, where no spring would let it slide freely.
        w->SetStiffness(0);
        w->SetDamping(0);
        w->SetLimits(0, 0);
        w->EnableLimit(true);
    }
}

void WheelJoint2D::SetMotor(JointMotor2D value) {
    if (!Usable(value))
        return Log::Error("WheelJoint2D on '{}': motor ({}, {}) is not usable; ignored", name(), value.motorSpeed, value.maxMotorTorque);
    motor = value;
    if (auto* w = static_cast<b2WheelJoint*>(joint)) {
        w->SetMotorSpeed(value.motorSpeed * Mathf::Deg2Rad);
        w->SetMaxMotorTorque(value.maxMotorTorque);
    }
}

void WheelJoint2D::SetUseMotor(bool value) {
    useMotor = value;
    if (auto* w = static_cast<b2WheelJoint*>(joint)) w->EnableMotor(value);
}

void WheelJoint2D::SetSuspension(JointSuspension2D value) {
    if (!Usable(value))
        return Log::Error("WheelJoint2D on '{}': suspension ({}, {}, {}) is not usable; ignored", name(),
                          value.dampingRatio, value.frequency, value.angle);
    // The axis is fixed when a joint is created, so a new angle needs a new joint; frequency and
    // damping can change on the live one.
    bool turned = value.angle != suspension.angle;
    suspension = value;
    if (turned) Remake();
    else if (joint) Refresh();
}

float WheelJoint2D::jointSpeed() const {
    return joint ? static_cast<b2WheelJoint*>(joint)->GetJointAngularSpeed() * Mathf::Rad2Deg : 0;
}

float WheelJoint2D::jointTranslation() const {
    return joint ? static_cast<b2WheelJoint*>(joint)->GetJointTranslation() : 0;
}

}  // namespace engine

/*
 * Builds a Box2D revolute joint from fields kept in degrees and passes later changes on to it in
 * radians. The setters store the value first and then update the live joint if there is one;
 * without one, Create reads the stored fields when the joint is made. Bad values are refused by
 * the setters, while Create replaces them with defaults, as the public fields can be written
 * directly.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// A negative speed is fine, it turns the other way; a negative torque is not.
bool UsableMotor(const JointMotor2D& m) { return IsFinite(m.motorSpeed) && IsFinite(m.maxMotorTorque) && m.maxMotorTorque >= 0; }

// Box2D aborts on limits that run backwards.
bool Tidy(JointAngleLimits2D& l, const std::string& owner) {
    if (!IsFinite(l.min) || !IsFinite(l.max)) {
        Log::Error("HingeJoint2D on '{}': limits are not finite numbers; ignored", owner);
        return false;
    }
    // 30..-10 becomes -10..30, changed in the caller's variable.
    if (l.min > l.max) {
        Log::Error("HingeJoint2D on '{}': limits {}..{} run backwards; swapped", owner, l.min, l.max);
        std::swap(l.min, l.max);
    }
    return true;
}

}  // namespace

// Box2D's revolute joint turns b relative to a, so this object's body is b.
b2Joint* HingeJoint2D::Create(b2World& world, b2Body* own, b2Body* other, Vector2 ownAnchor, Vector2 otherAnchor) {
    if (!UsableMotor(motor)) {
        Log::Error("HingeJoint2D on '{}': motor ({}, {}) is not usable; the default is used", name(), motor.motorSpeed, motor.maxMotorTorque);
        motor = {};
    }
    if (!Tidy(limits, name())) limits = {};
    b2RevoluteJointDef def;
    def.bodyA = other;
    def.bodyB = own;
    def.localAnchorA = ToB2(otherAnchor);
    def.localAnchorB = ToB2(ownAnchor);
    // Makes the present pose angle zero: bodies at 30 and 10 degrees give a reference of 20. A
    // remade joint therefore counts its limits from the pose at that moment.
    def.referenceAngle = own->GetAngle() - other->GetAngle();
    def.enableLimit = useLimits;
    def.lowerAngle = limits.min * Mathf::Deg2Rad;
    def.upperAngle = limits.max * Mathf::Deg2Rad;
    def.enableMotor = useMotor;
    def.motorSpeed = motor.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = motor.maxMotorTorque;
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

void HingeJoint2D::SetMotor(JointMotor2D value) {
    if (!UsableMotor(value))
        return Log::Error("HingeJoint2D on '{}': motor ({}, {}) is not usable; ignored", name(), value.motorSpeed, value.maxMotorTorque);
    motor = value;
    // The cast holds because Create makes no other kind of joint.
    if (auto* r = static_cast<b2RevoluteJoint*>(joint)) {
        r->SetMotorSpeed(value.motorSpeed * Mathf::Deg2Rad);
        r->SetMaxMotorTorque(value.maxMotorTorque);
    }
}

void HingeJoint2D::SetUseMotor(bool value) {
    useMotor = value;
    if (auto* r = static_cast<b2RevoluteJoint*>(joint)) r->EnableMotor(value);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D value) {
    // Works on the by-value copy, so swapped limits are what gets stored, and refused ones leave
    // the old limits in force.
    if (!Tidy(value, name())) return;
    limits = value;
    if (auto* r = static_cast<b2RevoluteJoint*>(joint)) r->SetLimits(limits.min * Mathf::Deg2Rad, limits.max * Mathf::Deg2Rad);
}

void HingeJoint2D::SetUseLimits(bool value) {
    useLimits = value;
    if (auto* r = static_cast<b2RevoluteJoint*>(joint)) r->EnableLimit(value);
}

float HingeJoint2D::jointAngle() const {
    // Box2D does not wrap this angle, so two full turns read 720.
    return joint ? static_cast<b2RevoluteJoint*>(joint)->GetJointAngle() * Mathf::Rad2Deg : 0;
}

float HingeJoint2D::jointSpeed() const {
    return joint ? static_cast<b2RevoluteJoint*>(joint)->GetJointSpeed() * Mathf::Rad2Deg : 0;
}

}  // namespace engine

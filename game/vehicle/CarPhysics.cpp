// The car's physics: stopping and resuming it, the motor ramps, freezing it in place and putting its
// pieces back.
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "game/core/GameManager.h"
#include "game/vehicle/CarDriver.h"

#include <cmath>

namespace velmora {

void CarController::StopCarPhysics() {
    ActivateMotors(false, true);
    SetBodyTypes(false);
    EnableRagdoll(false);
}

void CarController::ResumeCarPhysics(bool enableInteractions) {
    SetBodyTypes(true);
    if (enableInteractions) EnableRagdoll(true);
    ActivateMotors(true, false);
    if (enableInteractions) isActive = true;
}

void CarController::SetBodyTypes(bool dynamic) {
    auto type = dynamic ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Static;
    for (const auto& ref : rigidBodyList)
        if (engine::Rigidbody2D* rb = ref.Get()) rb->SetBodyType(type);
}

void CarController::ActivateMotors(bool activate, bool immediate) {
    for (bool front : {true, false}) {
        engine::WheelJoint2D* joint = (front ? frontWheel : backWheel).Get();
        if (!joint) continue;
        joint->SetUseMotor(activate);
        if (activate && !immediate && !RampHandle(front)) RampHandle(front) = StartRoutine(MotorRamp(front));
    }
}

// From standing to the configured speed S over k seconds (5 on Mars, else 1.5), one step at the end of
// every frame; the maximum torque stays as configured throughout.
engine::Routine CarController::MotorRamp(bool front) {
    engine::Ref<engine::WheelJoint2D> joint = front ? frontWheel : backWheel;
    if (!joint) {
        RampHandle(front) = {};
        co_return;
    }
    const int target = int(joint->motor.motorSpeed);
    const bool mars = GameManager::IsManagerActive() && GameManager::Instance()->mapType == MapType::Mars;
    const double seconds = mars ? kMarsMotorRampSeconds : kMotorRampSeconds;
    double step = double(target) / (seconds * engine::Time::targetFrameRate());
    if (step == 0) step = -1;
    engine::JointMotor2D motor = joint->motor;
    motor.motorSpeed = 0;
    joint->SetMotor(motor);
    double speed = 0;
    while (true) {
        co_await engine::Wait::EndOfFrame();
        engine::WheelJoint2D* j = joint.Get();
        if (!j) break;
        speed += step;
        motor = j->motor;
        // Whole steps that sum to S must land on S, not a hair short of it.
        double reached = std::trunc(std::round(speed * 1e4) / 1e4);
        if (double(target) >= reached) {
            motor.motorSpeed = float(target);
            j->SetMotor(motor);
            break;
        }
        motor.motorSpeed = float(speed);
        j->SetMotor(motor);
    }
    RampHandle(front) = {};
}

// Motors off; then every body upright and held still; then the joints off; then the pieces back in place.
engine::Routine CarController::FreezeCar(std::function<void()> callback) {
    ActivateMotors(false, true);
    co_await engine::Wait::EndOfFrame();
    for (const auto& ref : rigidBodyList) {
        engine::Rigidbody2D* rb = ref.Get();
        if (!rb) continue;
        rb->SetRotation(0);
        if (rb->bodyType == engine::RigidbodyType2D::Static) continue;
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
        rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    }
    co_await engine::Wait::EndOfFrame();
    EnableJoints(false);
    co_await engine::Wait::EndOfFrame();
    PutPartsBack();
    RegenerateRagdoll();
    if (callback) callback();
}

// Moving a transform reaches its body only at the next step: sync at once, so that the body calls that
// follow (rotation, velocity) start from the new place rather than the old one.
void CarController::MoveTo(engine::Vector3 position) {
    transform().SetPosition(position);
    engine::PhysicsWorld::Get().SyncTransforms();
}

void CarController::PutPartsBack() {
    if (auto* w = frontWheelRigidody.Get()) w->transform().SetLocalPosition(frontWheelInitialPos);
    if (auto* w = backWheelRigidody.Get()) w->transform().SetLocalPosition(backWheelInitialPos);
    if (auto* s = suspensionRigidody.Get()) s->transform().SetLocalPosition(suspensionInitialPos);
    engine::PhysicsWorld::Get().SyncTransforms();
}

void CarController::ZeroBodies() {
    for (const auto& ref : rigidBodyList)
        if (engine::Rigidbody2D* rb = ref.Get()) {
            rb->SetVelocity({});
            rb->SetRotation(0);
            rb->SetAngularVelocity(0);
        }
}

void CarController::ReleaseBodies() {
    for (const auto& ref : rigidBodyList)
        if (engine::Rigidbody2D* rb = ref.Get()) rb->SetConstraints(engine::RigidbodyConstraints2D::None);
    ZeroBodies();
}

void CarController::EnableJoints(bool enable) {
    for (const auto* ref : {&frontWheel, &backWheel})
        if (engine::WheelJoint2D* joint = ref->Get()) joint->SetEnabled(enable);
}

void CarController::EnableCarCollider(bool enable) {
    if (!carCollider) carCollider = GetComponent<engine::Collider2D>();
    if (engine::Collider2D* collider = carCollider.Get()) collider->SetEnabled(enable);
}

// The driver (made by the garage, on the car's own object): its rest pose when the physics stops and
// resumes, and a fresh character after a revive or a freeze.
ICarDriver* CarController::Driver() { return GetComponent<ICarDriver>(); }

void CarController::EnableRagdoll(bool enable) {
    if (ICarDriver* driver = Driver()) driver->EnableRagdoll(enable);
}

void CarController::RegenerateRagdoll() {
    if (ICarDriver* driver = Driver()) driver->RegenerateCharacter();
}

}  // namespace velmora

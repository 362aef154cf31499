/*
 * Builds a wheel's suspension and road sensor at start, then steers its spin each frame. Start
 * joins the wheel to the nearest body above it and gives it a slightly larger trigger circle as a
 * child. Update turns the player's input into a change of angular speed, and only while that
 * trigger counts a road contact.
 */
#include "game/vehicle/Wheel.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Screen.h"
#include "game/vehicle/ContactTrigger.h"

#include <algorithm>

namespace velmora {

void Wheel::Fields(engine::FieldTable<Wheel>& t) {
    t.Add("drive", &Wheel::drive)
        .Add("frequency", &Wheel::frequency, {.min = 0, .max = 30})
        .Add("damping_ratio", &Wheel::damping_ratio, {.min = 0, .max = 100})
        .Add("trigger_additional_radius", &Wheel::trigger_additional_radius, {.min = 0, .max = 100})
        .Add("max_tor", &Wheel::max_tor, {.min = 0, .max = 1e9})
        .Add("a", &Wheel::a);
}

void Wheel::Start() {
    auto* wheelBody = GetComponent<engine::Rigidbody2D>();
    engine::Transform* parent = transform().parent();
    // The search begins at the parent, so it cannot return the wheel's own body.
    auto* carBody = parent ? parent->gameObject()->GetComponentInParent<engine::Rigidbody2D>() : nullptr;
    if (wheelBody && carBody) AddJoint(*carBody, *wheelBody);
    AddContactTrigger();
}

void Wheel::AddJoint(engine::Rigidbody2D& carBody, engine::Rigidbody2D& wheelBody) {
    auto* j = carBody.gameObject()->AddComponent<engine::WheelJoint2D>();
    j->SetConnectedBody(&wheelBody);
    // The joint sits on the car's object, so the wheel's world position is converted into the
    // car's local space.
    j->SetAnchor(carBody.transform().InverseTransformPoint(transform().position().xy()));
    j->SetSuspension({damping_ratio, frequency, 90});
    joint = j;
}

void Wheel::AddContactTrigger() {
    auto* circle = GetComponent<engine::CircleCollider2D>();
    engine::GameObject* child = engine::GameObject::Create(kTriggerName);
    child->layer = gameObject()->layer;
    child->transform().SetParent(&transform(), false);
    auto* trigger = child->AddComponent<engine::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    // The extra radius lets the trigger reach the road just before the solid circle does: without
    // a circle collider it is 0.5 + 0.04 = 0.54.
    trigger->SetRadius((circle ? circle->radius : 0.5f) + trigger_additional_radius);
    auto* counter = child->AddComponent<ContactTrigger>();
    counter->check_tag = kRoadTag;
    contactTrigger = counter;
}

int Wheel::InputDirection() {
    using engine::Input::GetKey;
    bool held = engine::Input::GetMouseButton(0);
    bool rightHalf = engine::Input::mousePosition().x > float(engine::Screen::width()) / 2;
    // Right is tested first, so it wins when both sides are asked for. A press exactly on the
    // middle counts as left.
    if ((held && rightHalf) || GetKey(engine::KeyCode::Right)) return 1;
    if ((held && !rightHalf) || GetKey(engine::KeyCode::Left)) return -1;
    return 0;
}

void Wheel::Update() {
    if (!drive) return;
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    int direction = InputDirection();
    if (direction == 0) {
        torque = body->angularVelocity();
        return;
    }
    ContactTrigger* trigger = contactTrigger.Get();
    if (!trigger || !trigger->contact) return;
    // Driving right lowers the angular speed, which is clockwise: from 0 it goes to -10, and from
    // -1995 it stops at -2000.
    torque = std::clamp(body->angularVelocity() - a * float(direction), -max_tor, max_tor);
    body->SetAngularVelocity(torque);
}

}  // namespace velmora

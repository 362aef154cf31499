#pragma once
// A plain physics car for tests that need something to drive: a box on two motor-driven wheels with sprung
// axles. Header only: tests that include it link the physics library.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <memory>
#include <vector>

namespace velmora_test {

struct PlainCar {
    engine::Rigidbody2D* body = nullptr;
    std::vector<engine::Rigidbody2D*> parts;  // the body, then the wheels
};

inline PlainCar MakePlainCar(engine::Vector2 at, engine::JointMotor2D motor = {-900, 150}) {
    PlainCar car;
    engine::GameObject* chassis = engine::GameObject::Create("Car");
    chassis->transform().SetPosition(at);
    car.body = chassis->AddComponent<engine::Rigidbody2D>();
    car.body->SetMass(12);
    chassis->AddComponent<engine::BoxCollider2D>()->SetSize({2.2f, 0.5f});
    car.parts.push_back(car.body);
    auto tyre = std::make_shared<engine::PhysicsMaterial2D>("Tyre", 1.0f, 0.0f);
    for (float side : {-1.0f, 1.0f}) {
        engine::Vector2 axle{0.8f * side, -0.45f};
        engine::GameObject* wheel = engine::GameObject::Create("Wheel");
        wheel->transform().SetParent(&chassis->transform(), false);
        wheel->transform().SetLocalPosition(axle);
        auto* rb = wheel->AddComponent<engine::Rigidbody2D>();
        rb->SetMass(1.5f);
        auto* circle = wheel->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.4f);
        circle->SetSharedMaterial(tyre);
        auto* joint = chassis->AddComponent<engine::WheelJoint2D>();
        joint->connectedBody = rb;
        joint->anchor = axle;
        joint->useMotor = true;
        joint->motor = motor;
        joint->suspension = {0.7f, 4, 90};
        car.parts.push_back(rb);
    }
    return car;
}

}  // namespace velmora_test

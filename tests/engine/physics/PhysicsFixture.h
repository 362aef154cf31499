/*
 * Builds test scenes in layers: Object makes a named, placed GameObject, Body gives it a
 * Rigidbody2D, Ball and Crate add a collider, and MakeCar joins three such bodies with two wheel
 * joints. Line stands apart, a collider with no body, for ground. Tests derive from PhysicsTest or
 * alias it, then advance time through the engine's steps or directly with Simulate. The builders
 * hand out plain pointers that own nothing, so a test that replaces its engine has to build its
 * scene again.
 */
#pragma once
// A fresh engine with its physics world and small builders for the scenes the tests drive.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

// A body with two motor-driven wheels (children of the body) on sprung wheel joints.
struct TestCar {
    GameObject* body = nullptr;
    Rigidbody2D* rb = nullptr;
    BoxCollider2D* box = nullptr;
    Rigidbody2D* wheel[2] = {nullptr, nullptr};  // back, front
    WheelJoint2D* joint[2] = {nullptr, nullptr};
    // The order is body, back wheel, front wheel; a test that flattens the poses into one list
    // gets them in this order.
    std::vector<Rigidbody2D*> bodies() const { return {rb, wheel[0], wheel[1]}; }
};

struct CarSpec {
    // In degrees per second; negative turns the wheels clockwise, which drives the car to the
    // right.
    float motorSpeed = -400;
    float maxTorque = 100;
    // Damping ratio, frequency and axis angle in that order; 90 degrees points the axis straight
    // up.
    JointSuspension2D suspension{0.7f, 4, 90};
    // The body's mass excludes the wheels, so a default car weighs 5 + 2 * 1 = 7.
    float bodyMass = 5, wheelMass = 1, wheelRadius = 0.35f;
};

// Records every contact notice a component receives, as "Enter:<other object name>" and so on.
struct NoticeLog : Component {
    std::vector<std::string> notices;
    // Copies taken on enter alone, so a test can look at a contact after the callback has
    // returned.
    std::vector<Collision2D> collisions;
    // Optional hook, run after the notice is recorded, for tests that act from inside a callback.
    // It is tested before the call because calling an empty std::function throws.
    std::function<void(Collider2D&)> onTriggerEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        notices.push_back("TriggerEnter:" + other.gameObject()->name);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { notices.push_back("TriggerExit:" + other.gameObject()->name); }
    void OnCollisionEnter2D(Collision2D& c) override {
        notices.push_back("CollisionEnter:" + c.gameObject()->name);
        collisions.push_back(c);
    }
    void OnCollisionExit2D(Collision2D& c) override { notices.push_back("CollisionExit:" + c.gameObject()->name); }
    // Matches the whole text, so "TriggerEnter:Coin" does not count a notice about "Coin2".
    int Count(const std::string& notice) const { return int(std::count(notices.begin(), notices.end(), notice)); }
};

class PhysicsTest : public velmora_test::EngineTest {
protected:
    // Asked for on each use and not stored, because some tests replace the engine halfway through.
    PhysicsWorld& world() { return PhysicsWorld::Get(); }

    // The position is set before the builders below add a body, so the body starts there and is
    // not moved there later.
    static GameObject* Object(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return go;
    }
    static Rigidbody2D* Body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::Dynamic, float mass = 1) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetMass(mass);
        return rb;
    }
    static GameObject* Ball(const std::string& name, Vector2 at, float radius = 0.5f) {
        GameObject* go = Object(name, at);
        Body(go);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    // Size is the full width and height: a crate of {1, 1} at y = 2 has its top at 2.5.
    static GameObject* Crate(const std::string& name, Vector2 at, Vector2 size, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = Object(name, at);
        Body(go, type);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
    // The object stays at the origin, so the points read as world coordinates. The collider is
    // returned; callers that need the object go through gameObject().
    static EdgeCollider2D* Line(const std::string& name, const std::vector<Vector2>& points) {
        auto* edge = GameObject::Create(name)->AddComponent<EdgeCollider2D>();
        edge->SetPoints(points);
        return edge;
    }
    // Spaces count points evenly from x0 to x1, both ends included, so count must be at least 2
    // for the division. For example, 80 points from -5 to 30 lie 35 / 79, about 0.44, apart.
    static std::vector<Vector2> Polyline(int count, float x0, float x1, const std::function<float(float)>& height) {
        std::vector<Vector2> p;
        for (int i = 0; i < count; ++i) {
            float x = x0 + (x1 - x0) * float(i) / float(count - 1);
            p.push_back({x, height(x)});
        }
        return p;
    }
    // Takes its argument by value, so the caller's points keep their order.
    static std::vector<Vector2> Reversed(std::vector<Vector2> p) {
        std::reverse(p.begin(), p.end());
        return p;
    }

    // Builds the car with its body centre at the given point. The wheels hang 0.45 below it with
    // radius 0.35, so by default the lowest point is 0.8 under the centre: a car made at y = 5
    // clears anything below 4.2.
    static TestCar MakeCar(Vector2 at, const CarSpec& setup = {}) {
        TestCar car;
        car.body = Object("Car", at);
        car.body->tag = "Car";
        car.rb = Body(car.body, RigidbodyType2D::Dynamic, setup.bodyMass);
        car.box = car.body->AddComponent<BoxCollider2D>();
        car.box->SetSize({2.0f, 0.5f});
        const char* names[2] = {"BackWheel", "FrontWheel"};
        for (int i = 0; i < 2; ++i) {
            Vector2 local{i == 0 ? -0.75f : 0.75f, -0.45f};
            GameObject* w = Object(names[i], {});
            w->tag = "Wheel";
            // The wheel is parented and placed before it gets its body, so the body is created at
            // the wheel's final pose.
            w->transform().SetParent(&car.body->transform(), false);
            w->transform().SetLocalPosition(local);
            car.wheel[i] = Body(w, RigidbodyType2D::Dynamic, setup.wheelMass);
            w->AddComponent<CircleCollider2D>()->SetRadius(setup.wheelRadius);
            auto* j = car.body->AddComponent<WheelJoint2D>();
            j->connectedBody = car.wheel[i];
            // The joint sits on the car's body, so its anchor is in the body's space. Using the
            // wheel's own local position makes anchor and wheel centre coincide, and the spring
            // starts with nothing to correct.
            j->anchor = local;
            j->useMotor = true;
            j->motor = {setup.motorSpeed, setup.maxTorque};
            j->suspension = setup.suspension;
            car.joint[i] = j;
        }
        return car;
    }

    // Steps the world directly by a sixtieth of a second, past the engine's loop. Turn
    // autoSimulation off if engine steps run as well, or the world advances from both.
    void Simulate(int steps) {
        for (int i = 0; i < steps; ++i) world().Simulate(1.0f / 60.0f);
    }
};

}  // namespace physics_test

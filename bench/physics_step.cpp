// Cost of one physics step of a drive: a two-wheeled car on 10 drawn lines of 151 points over 6 ground
// lines of 41 points, through the engine's physics bridge and built directly in Box2D. The ratio of the
// two is the bridge's overhead. Every 600 steps (10 s of driving) the car is put back at the start.
//   build/release/bench/physics_step --benchmark_repetitions=20
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include "engine/core/Engine.h"
#include "engine/physics/B2Convert.h"  // the physics library's one door to Box2D
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kStepsPerRun = 600;
constexpr float kWheelX = 0.75f, kWheelY = -0.45f, kWheelRadius = 0.35f;
const Vector2 kStart{0, 1.5f};

// Line l runs from x = -5 + 30l to 25 + 30l, so its last point meets the first of line l + 1 and
// the road has no gap from -5 to 295. Heights stay within 0.4 of zero.
std::vector<std::vector<Vector2>> Lines() {  // end to end, 30 m each, gentle hills
    std::vector<std::vector<Vector2>> lines;
    for (int l = 0; l < 10; ++l) {
        std::vector<Vector2>& p = lines.emplace_back();
        for (int i = 0; i <= 150; ++i) {
            float x = -5 + 30.0f * float(l) + 0.2f * float(i);
            p.push_back({x, 0.4f * std::sin(x * 0.35f)});
        }
    }
    return lines;
}

std::vector<std::vector<Vector2>> GroundLines() {  // terrain blocks well below the road
    std::vector<std::vector<Vector2>> lines;
    for (int g = 0; g < 6; ++g) {
        std::vector<Vector2>& p = lines.emplace_back();
        for (int i = 0; i <= 40; ++i) {
            float x = -5 + 40.0f * float(g) + float(i);
            p.push_back({x, -4 + std::sin(x * 0.2f)});
        }
    }
    return lines;
}

// ---------------------------------------------------------------- through the bridge

struct BridgeWorld {
    // Members initialise in declaration order, so the engine exists before PhysicsWorld::Get() is
    // called for the reference below.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    PhysicsWorld& world = PhysicsWorld::Get();
    GameObject* car = nullptr;
    std::vector<Rigidbody2D*> bodies;  // car, back wheel, front wheel

    BridgeWorld() {
        world.autoSimulation = false;
        for (const auto& line : Lines()) GameObject::Create("Line")->AddComponent<EdgeCollider2D>()->SetPoints(line);
        for (const auto& line : GroundLines()) {
            GameObject* block = GameObject::Create("Ground");
            block->AddComponent<EdgeCollider2D>()->SetPoints(line);
            block->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        }
        car = GameObject::Create("Car");
        car->transform().SetPosition(kStart);
        auto* rb = car->AddComponent<Rigidbody2D>();
        rb->SetMass(5);
        // Full width and height, the same box as the half extents 1 and 0.25 in DirectWorld.
        car->AddComponent<BoxCollider2D>()->SetSize({2, 0.5f});
        bodies.push_back(rb);
        for (float side : {-1.0f, 1.0f}) {
            GameObject* wheel = GameObject::Create("Wheel");
            wheel->transform().SetParent(&car->transform(), false);
            // Relative to the car, so the back wheel starts at (0 - 0.75, 1.5 - 0.45) = (-0.75,
            // 1.05), where DirectWorld places it too.
            wheel->transform().SetLocalPosition({side * kWheelX, kWheelY});
            auto* wrb = wheel->AddComponent<Rigidbody2D>();
            wheel->AddComponent<CircleCollider2D>()->SetRadius(kWheelRadius);
            auto* joint = car->AddComponent<WheelJoint2D>();
            joint->connectedBody = wrb;
            joint->anchor = {side * kWheelX, kWheelY};
            joint->useMotor = true;
            joint->motor = {-400, 100};
            joint->suspension = {0.7f, 4, 90};
            bodies.push_back(wrb);
        }
        world.SyncTransforms();
    }
    void Step() { world.Simulate(kStep); }
    // Puts back the pose the constructor gave. Wheels are moved by world position, so their
    // offsets are added to kStart here; velocities are cleared or the last run's motion would
    // carry into the next.
    void Reset() {
        bodies[0]->SetPosition(kStart);
        bodies[0]->SetRotation(0);
        for (int i = 1; i <= 2; ++i) {
            bodies[size_t(i)]->SetPosition(kStart + Vector2{(i == 1 ? -1.0f : 1.0f) * kWheelX, kWheelY});
            bodies[size_t(i)]->SetRotation(0);
        }
        for (Rigidbody2D* rb : bodies) {
            rb->SetVelocity({});
            rb->SetAngularVelocity(0);
        }
        world.SyncTransforms();
    }
};

// ---------------------------------------------------------------- the same world, straight in Box2D

struct DirectWorld {
    b2World world{b2Vec2(0, -9.81f)};
    b2Body* parts[3] = {};
    int chainsPerLine;

    explicit DirectWorld(int chainsPerLine) : chainsPerLine(chainsPerLine) {
        b2BodyDef lineDef;
        for (const auto& line : Lines()) AddLine(world.CreateBody(&lineDef), line);
        b2BodyDef groundDef;
        groundDef.type = b2_kinematicBody;
        for (const auto& line : GroundLines()) AddLine(world.CreateBody(&groundDef), line);

        b2BodyDef carDef;
        carDef.type = b2_dynamicBody;
        carDef.angularDamping = 0.05f;  // the bridge's default angular drag
        carDef.position = ToB2(kStart);
        parts[0] = world.CreateBody(&carDef);
        b2PolygonShape box;
        // SetAsBox takes half extents, so this box is 2 by 0.5.
        box.SetAsBox(1, 0.25f);
        AddFixture(parts[0], box);
        SetMass(parts[0], 5);
        for (int i = 0; i < 2; ++i) {
            float side = i == 0 ? -1.0f : 1.0f;
            b2BodyDef wheelDef;
            wheelDef.type = b2_dynamicBody;
            // A bullet body gets continuous collision against other dynamic bodies as well as
            // static and kinematic ones.
            wheelDef.bullet = true;
            wheelDef.angularDamping = 0.05f;
            wheelDef.position = ToB2(kStart + Vector2{side * kWheelX, kWheelY});
            b2Body* wheel = parts[i + 1] = world.CreateBody(&wheelDef);
            b2CircleShape circle;
            circle.m_radius = kWheelRadius;
            AddFixture(wheel, circle);
            SetMass(wheel, 1);
            b2WheelJointDef joint;
            joint.Initialize(parts[0], wheel, wheel->GetPosition(), b2Vec2(0, 1));
            joint.enableMotor = true;
            // Box2D wants radians per second: -400 degrees is about -6.98.
            joint.motorSpeed = -400 * Mathf::Deg2Rad;
            joint.maxMotorTorque = 100;
            // Turns 4 Hz and damping ratio 0.7 into a spring using both bodies' masses, so SetMass
            // must have run on each. For 5 and 1 the effective mass is 5/6, giving a stiffness
            // near 526 and damping near 29.3.
            b2LinearStiffness(joint.stiffness, joint.damping, 4, 0.7f, parts[0], wheel);
            world.CreateJoint(&joint);
        }
    }
    // Chains collide on one side only, set by the order of their points. With two chains the first
    // runs as given and the second reversed, so the line holds from both sides.
    void AddLine(b2Body* body, const std::vector<Vector2>& points) {
        std::vector<b2Vec2> v;
        for (Vector2 p : points) v.push_back(ToB2(p));
        if (chainsPerLine == 1) std::reverse(v.begin(), v.end());  // a lone chain must run right to left to hold from above
        for (int c = 0; c < chainsPerLine; ++c) {
            if (c == 1) std::reverse(v.begin(), v.end());
            b2ChainShape chain;
            size_t n = v.size();
            // The ghost points extend each end by mirroring its neighbour: a line starting at x =
            // -5, -4.8 gets one at -5.2. This needs at least two points.
            chain.CreateChain(v.data(), int32(n), 2.0f * v[0] - v[1], 2.0f * v[n - 1] - v[n - 2]);
            AddFixture(body, chain);
        }
    }
    // CreateFixture clones the shape, so callers may pass a local one.
    static void AddFixture(b2Body* body, const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.friction = 0.4f;
        body->CreateFixture(&def);
    }
    // Box2D gives and takes inertia about the body's origin. The centre offset is removed, the
    // central part scaled with the mass, and the offset added back for the new mass. The car's box
    // has mass 1 and inertia about 0.354, so mass 5 gives 1.77. Call it after adding fixtures: it
    // divides by the current mass, and a new fixture with density recomputes the mass data.
    static void SetMass(b2Body* body, float mass) {
        b2MassData md;
        body->GetMassData(&md);
        float scale = mass / md.mass;
        md.I = (md.I - md.mass * b2Dot(md.center, md.center)) * scale + mass * b2Dot(md.center, md.center);
        md.mass = mass;
        body->SetMassData(&md);
    }
    // 8 velocity and 3 position iterations per step.
    void Step() { world.Step(kStep, 8, 3); }
    void Reset() {
        parts[0]->SetTransform(ToB2(kStart), 0);
        for (int i = 0; i < 2; ++i) parts[i + 1]->SetTransform(ToB2(kStart + Vector2{(i == 0 ? -1.0f : 1.0f) * kWheelX, kWheelY}), 0);
        for (b2Body* b : parts) {
            b->SetLinearVelocity(b2Vec2_zero);
            b->SetAngularVelocity(0);
            // Setting a zero velocity does not wake a body, so one that fell asleep would
            // otherwise stay asleep after the reset.
            b->SetAwake(true);
        }
    }
};

// World needs only Step() and Reset(), so both worlds run through the same loop. Building w
// happens in the caller, before timing starts.
template <class World> void Drive(benchmark::State& state, World& w) {
    int step = 0;
    for (auto _ : state) {
        w.Step();
        if (++step == kStepsPerRun) {
            // The reset is kept out of the timing. It follows steps 600, 1200 and so on, which
            // keeps the car on the road lines' stretch of similar hills.
            state.PauseTiming();
            w.Reset();
            step = 0;
            state.ResumeTiming();
        }
    }
    state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BridgeCarWorld(benchmark::State& state) {
    BridgeWorld w;
    Drive(state, w);
}

void BM_Box2DCarWorld(benchmark::State& state) {
    DirectWorld w(2);  // two chains back to back per line, as the bridge makes them
    Drive(state, w);
}

void BM_Box2DCarWorldOneSided(benchmark::State& state) {
    DirectWorld w(1);  // one chain per line, drawn to hold from above: what the second chain costs
    Drive(state, w);
}

BENCHMARK(BM_BridgeCarWorld);
BENCHMARK(BM_Box2DCarWorld);
BENCHMARK(BM_Box2DCarWorldOneSided);

}  // namespace

BENCHMARK_MAIN();

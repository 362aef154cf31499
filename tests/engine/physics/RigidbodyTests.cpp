/*
 * Checks what a Rigidbody2D promises: constraints, mass and inertia, units, the two-way link
 * between body and transform, body types, sleep, and repeatable stepping. Most tests build a
 * crate, change the body through its setters, step, and compare with a value from school
 * mechanics. Tests that run several cases replace the engine for each, so no body or setting
 * carries over. Sixty steps make one second.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FrozenAllHoldsExactlyStillWhileABoxRestsOnIt) {
    GameObject* shelf = Crate("Shelf", {0.3f, 2}, {4, 1});
    // Tilted so that a frozen angle other than zero is tested, and set before the first step so
    // that it is the pose to hold.
    shelf->transform().SetRotation(5);
    auto* rb = shelf->GetComponent<Rigidbody2D>();
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    GameObject* box = Crate("Box", {0.3f, 4}, {1, 1});
    Vector3 start = shelf->transform().position();
    StepSeconds(3);
    // Compared exactly, not within a tolerance: the weight on top must not shift the shelf by even
    // a rounding error.
    EXPECT_EQ(shelf->transform().position(), start);
    EXPECT_EQ(shelf->transform().rotation(), 5.0f);
    EXPECT_EQ(rb->velocity(), Vector2{});
    // The shelf's top is near 2.5, so a box of height 1 rests with its centre near 3.
    EXPECT_GT(box->transform().position().y, 2.9f) << "the box fell through the frozen body";
    EXPECT_LT(box->GetComponent<Rigidbody2D>()->velocity().Magnitude(), 0.5f);

    rb->SetConstraints(RigidbodyConstraints2D::None);  // released: it falls with physics again
    StepSeconds(0.5);
    EXPECT_LT(shelf->transform().position().y, start.y - 0.5f);
}

TEST_F(RigidbodyTest, EachConstraintFreezesItsOwnMotion) {
    struct Case {
        // The flags after the constraints say which motions must remain; gravity supplies the one
        // in y, since the loop below pushes in x and adds torque but no upward or downward force.
        RigidbodyConstraints2D constraints;
        bool xMoves, yMoves, turns;
    };
    const Case cases[] = {
        {RigidbodyConstraints2D::None, true, true, true},
        {RigidbodyConstraints2D::FreezePositionX, false, true, true},
        {RigidbodyConstraints2D::FreezePositionY, true, false, true},
        {RigidbodyConstraints2D::FreezePosition, false, false, true},
        {RigidbodyConstraints2D::FreezeRotation, true, true, false},
        {RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation, false, true, false},
    };
    for (const Case& c : cases) {
        engine.reset();
        engine = std::make_unique<Engine>();
        GameObject* go = Crate("Box", {1, 5}, {1, 1});
        auto* rb = go->GetComponent<Rigidbody2D>();
        rb->SetConstraints(c.constraints);
        // Force is given again before every step to keep the push steady for a second. At 30 on a
        // mass of 1 a free box goes about 15 units, far beyond the 0.5 that counts as moving.
        for (int i = 0; i < 60; ++i) {
            rb->AddForce({30, 0});
            rb->AddTorque(5);
            Step();
        }
        Vector2 p = rb->position();
        // Names the case in each failure message below, since all cases share the same lines.
        SCOPED_TRACE(int(c.constraints));
        // Comparing "did it move" with the flag catches both faults: a frozen axis that drifts and
        // a free one that is held.
        EXPECT_EQ(std::fabs(p.x - 1) > 0.5f, c.xMoves) << p.x;
        EXPECT_EQ(std::fabs(p.y - 5) > 0.5f, c.yMoves) << p.y;
        EXPECT_EQ(std::fabs(rb->rotation()) > 5.0f, c.turns) << rb->rotation();
        // Half a unit is too coarse a test for a frozen axis, so that one must also stay within a
        // hundredth.
        if (!c.xMoves) {
            EXPECT_NEAR(p.x, 1, 0.01f);
        }
        if (!c.yMoves) {
            EXPECT_NEAR(p.y, 5, 0.01f);
        }
    }
}

TEST_F(RigidbodyTest, MassIsTheWholeBodysAndInertiaFollowsTheShapes) {
    GameObject* go = Object("Plank", {});
    auto* rb = Body(go, RigidbodyType2D::Dynamic, 5);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({2, 1});
    EXPECT_FLOAT_EQ(rb->mass, 5);
    // A box about its centre has inertia m (w^2 + h^2) / 12, here 5 * 5 / 12, about 2.08.
    EXPECT_NEAR(rb->inertia(), 5 * (4 + 1) / 12.0f, 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().x, 0, 1e-6f);

    box->SetOffset({1, 0});
    EXPECT_NEAR(rb->centerOfMass().x, 1, 1e-5f);
    rb->SetMass(10);
    // Inertia is about the centre of mass, not the body's origin: with the box now offset by 1,
    // the origin would add 10 * 1^2 to the 4.17 expected.
    EXPECT_NEAR(rb->inertia(), 10 * (4 + 1) / 12.0f, 1e-4f);

    rb->SetCenterOfMass({-0.5f, 0.25f});  // kept when shapes change
    go->AddComponent<CircleCollider2D>();
    EXPECT_EQ(rb->centerOfMass(), (Vector2{-0.5f, 0.25f}));
    // A given inertia replaces the computed one and must leave the mass alone.
    rb->SetInertia(3);
    EXPECT_FLOAT_EQ(rb->inertia(), 3);
    EXPECT_FLOAT_EQ(rb->mass, 10);

    rb->SetUseAutoMass(true);  // the box's 2 m^2 at density 2 plus the circle at density 1
    box->SetDensity(2);
    // The box gives 2 * 1 * 2 = 4 and the default circle of radius 0.5 gives pi * 0.25, so about
    // 4.79 in all. The explicit mass of 10 no longer counts.
    EXPECT_NEAR(rb->mass, 4 + Mathf::PI * 0.25f, 1e-4f);
}

TEST_F(RigidbodyTest, FieldsSetBeforeWakingTakeEffect) {
    GameObject* go = Object("Loaded", {0, 0});
    go->SetActive(false);  // as a document does: fields first, then the components wake
    auto* rb = go->AddComponent<Rigidbody2D>();
    // Plain field writes, not setters: nothing is told of the change, so the values must be picked
    // up when the object is activated.
    rb->mass = 3;
    rb->gravityScale = 0;
    rb->constraints = RigidbodyConstraints2D::FreezeRotation;
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {2, 2};
    go->SetActive(true);
    // 3 * (4 + 4) / 12 = 2. The inertia is still reported although rotation is frozen, and the
    // torque below must not turn the body.
    EXPECT_NEAR(rb->inertia(), 3 * 8 / 12.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().width, 2, 1e-6f);
    rb->AddTorque(10);
    Step(10);
    EXPECT_EQ(rb->rotation(), 0);
    EXPECT_EQ(rb->position(), (Vector2{0, 0}));
}

TEST_F(RigidbodyTest, ImpulsesAndVelocitiesUseMetresAndDegrees) {
    world().SetGravity({0, 0});
    GameObject* go = Crate("Box", {}, {1, 1});
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetMass(2);
    rb->SetAngularDrag(0);
    rb->AddForce({1, 0}, ForceMode2D::Impulse);
    // An impulse of 1 on a mass of 2 gives 0.5 at once, with no step needed.
    EXPECT_NEAR(rb->velocity().x, 0.5f, 1e-6f);
    rb->SetAngularVelocity(90);
    EXPECT_NEAR(rb->angularVelocity(), 90, 1e-4f);
    Step(60);
    EXPECT_NEAR(go->transform().position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(go->transform().rotation(), 90, 0.05f);
    // At 90 degrees per second, or pi / 2 radians, a point one unit to the right of the centre
    // moves straight up at about 1.57. The body's own velocity has no y part, so this is all from
    // the spin.
    EXPECT_NEAR(rb->GetPointVelocity(rb->position() + Vector2{1, 0}).y, 0.5f * Mathf::PI, 1e-3f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject* parent = Object("Holder", {});
    // A turned and scaled parent makes local and world poses differ, so a write-back that skipped
    // the conversion would show in the checks below.
    parent->transform().SetRotation(30);
    parent->transform().SetLocalScale({2, 2});
    GameObject* go = Crate("Box", {}, {1, 1});
    go->transform().SetParent(&parent->transform());
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetAngularVelocity(45);
    Step(10);
    // Kept to tell a preserved velocity from a reset one: after the teleport one more step must
    // make it more negative still, whereas a body restarted from rest would be slower than after
    // these ten steps.
    Vector2 falling = rb->velocity();
    EXPECT_NEAR(go->transform().position().x, rb->position().x, 1e-5f);  // written back through the parent
    EXPECT_NEAR(go->transform().position().y, rb->position().y, 1e-5f);
    EXPECT_NEAR(go->transform().rotation(), rb->rotation(), 1e-4f);
    parent->transform().SetPosition({20, 30});  // through a parent
    Step();
    EXPECT_NEAR(rb->position().x, 20, 1e-4f);
    // The parent moved up by 30, and the box has fallen less than one unit since it was made.
    EXPECT_GT(rb->position().y, 29);
    EXPECT_LT(rb->velocity().y, falling.y);
    EXPECT_NEAR(go->transform().position().x, 20, 1e-4f);

    rb->SetPosition({-3, 1});
    // Read with no step in between: SetPosition has to update the transform as well as the body.
    EXPECT_EQ(go->transform().position().xy(), (Vector2{-3, 1}));
    EXPECT_EQ(rb->position(), (Vector2{-3, 1}));
}

TEST_F(RigidbodyTest, TypesSimulatedAndSleep) {
    world().SetGravity({0, -10});
    auto* fixed = Crate("Static", {0, 0}, {1, 1}, RigidbodyType2D::Static)->GetComponent<Rigidbody2D>();
    auto* mover = Crate("Kinematic", {5, 0}, {1, 1}, RigidbodyType2D::Kinematic)->GetComponent<Rigidbody2D>();
    mover->SetVelocity({1, 0});
    auto* off = Crate("Off", {10, 0}, {1, 1})->GetComponent<Rigidbody2D>();
    off->SetSimulated(false);
    Step(60);
    EXPECT_EQ(fixed->position(), (Vector2{0, 0}));
    // A kinematic body follows its velocity, one unit in one second, and ignores gravity.
    EXPECT_NEAR(mover->position().x, 6, 1e-3f);
    EXPECT_NEAR(mover->position().y, 0, 1e-6f);
    EXPECT_EQ(off->position(), (Vector2{10, 0}));

    // A box at rest falls asleep unless it may not; Sleep and WakeUp switch it by hand.
    Line("Floor", {{-20, -5}, {20, -5}});
    auto* sleeper = Crate("Sleeper", {-10, -4}, {1, 1})->GetComponent<Rigidbody2D>();
    GameObject* wakeful = Object("Wakeful", {-5, -4});
    wakeful->AddComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    wakeful->AddComponent<BoxCollider2D>();
    // Long enough for the sleeper to fall half a unit to the floor at -5, settle and be put to
    // sleep.
    StepSeconds(3);
    EXPECT_TRUE(sleeper->IsSleeping());
    EXPECT_TRUE(wakeful->GetComponent<Rigidbody2D>()->IsAwake());
    sleeper->WakeUp();
    EXPECT_TRUE(sleeper->IsAwake());
}

TEST_F(RigidbodyTest, TheSameStepsFromTheSameStateGiveTheSameResult) {
    // Builds the whole scene in a new engine on each call and returns plain floats, so the first
    // result outlives the engine it came from.
    auto run = [&] {
        engine.reset();
        engine = std::make_unique<Engine>();
        // From here the world advances by the Simulate call alone, so both runs get exactly 400
        // equal steps.
        world().autoSimulation = false;
        Line("Line", Polyline(80, -5, 30, [](float x) { return 0.5f * std::sin(x * 0.5f); }));
        TestCar car = MakeCar({0, 1.5f});
        // The crates start at rising heights, from 4 to 8, and so land at different times;
        // contacts that begin during the run are where a difference in solving order would show.
        for (int i = 0; i < 5; ++i) Crate("Crate" + std::to_string(i), {3.0f + float(i), 4.0f + float(i)}, {0.5f, 0.5f});
        Simulate(400);
        std::vector<float> state;
        for (Rigidbody2D* rb : car.bodies()) state.insert(state.end(), {rb->position().x, rb->position().y, rb->rotation()});
        return state;
    };
    std::vector<float> first = run();
    EXPECT_EQ(run(), first);  // bit for bit
}

}  // namespace
}  // namespace physics_test

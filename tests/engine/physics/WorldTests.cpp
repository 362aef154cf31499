/*
 * Tests the PhysicsWorld as a whole: which layers collide, who advances time, and what debug
 * drawing lists. Each test sets up a few shapes with the fixture's builders, changes a setting on
 * the world and looks at where the bodies end up. Bad arguments are checked through the log, where
 * they must appear as errors.
 */
#include "engine/core/Layers.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

using WorldTest = PhysicsTest;

TEST_F(WorldTest, TheLayerMatrixDecidesWhoCollides) {
    Layers::Define(8, "Road");
    Layers::Define(9, "Coin");
    // A mask has one bit per layer, so layers 8 and 9 give 256 + 512 = 768.
    ASSERT_EQ(LayerMask::GetMask({"Road", "Coin"}), (1u << 8) | (1u << 9));
    GameObject* road = Line("Road", {{-10, 0}, {10, 0}})->gameObject();
    road->layer = Layers::NameToLayer("Road");
    GameObject* coin = Ball("Coin", {-2, 1});
    coin->layer = Layers::NameToLayer("Coin");
    GameObject* wheel = Ball("Wheel", {2, 1});
    world().IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the matrix is symmetric, so the order of the pair must not
    // matter.
    EXPECT_TRUE(world().GetIgnoreLayerCollision(9, 8));
    StepSeconds(1);
    EXPECT_LT(coin->transform().position().y, -1) << "an ignored pair collided";
    // The wheel is on neither named layer, so it still lands and rests at its radius, 0.5.
    EXPECT_NEAR(wheel->transform().position().y, 0.5f, 0.02f);
    auto* wheelCollider = wheel->GetComponent<CircleCollider2D>();
    EXPECT_TRUE(wheelCollider->IsTouchingLayers(LayerMask::GetMask({"Road"})));
    EXPECT_FALSE(wheelCollider->IsTouchingLayers(LayerMask::GetMask({"Coin"})));

    wheel->layer = 9;  // a layer change counts from the next step
    StepSeconds(0.5);
    // The wheel now shares the coin's layer, which ignores the road, so it drops from 0.5 through
    // the line it was resting on.
    EXPECT_LT(wheel->transform().position().y, 0);

    LayerMask::GetMask({"NoSuchLayer"});
    EXPECT_TRUE(log.Contains("no layer is named 'NoSuchLayer'", LogLevel::Error));
    // Layers run from 0 to 31, so 40 has no bit or row of its own and must be refused.
    world().IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(log.Contains("outside 0..31", LogLevel::Error));
}

TEST_F(WorldTest, TheEngineStepsTheWorldUnlessToldNotTo) {
    world().SetGravity({0, -20});
    GameObject* ball = Ball("Ball", {0, 0});
    Step(30);
    // Thirty steps are half a second: 0.5 * 20 * 0.25 = 2.5. Stepping in sixtieths, with velocity
    // updated before position, falls about 0.08 further than the exact formula, which the
    // tolerance allows for.
    EXPECT_NEAR(ball->transform().position().y, -0.5f * 20 * 0.25f, 0.1f);
    world().autoSimulation = false;
    float held = ball->transform().position().y;
    Step(30);
    // Engine steps go on but must leave the world untouched, hence the exact comparison.
    EXPECT_EQ(ball->transform().position().y, held);
    world().Simulate(1.0f / 60);
    EXPECT_LT(ball->transform().position().y, held);
    world().Simulate(0);
    EXPECT_TRUE(log.Contains("cannot step", LogLevel::Error));
}

TEST_F(WorldTest, DebugDrawListsShapesAndJoints) {
    Line("Line", {{0, 0}, {1, 0}, {2, 1}});
    Crate("Box", {0, 3}, {1, 1});
    GameObject* pendulum = Ball("Bob", {3, 3}, 0.25f);
    pendulum->AddComponent<HingeJoint2D>()->anchor = {-1, 0};
    // No step is taken, so the shapes stay where they were put. The hinge must nevertheless be
    // ready to draw after this call, or the last check finds no extra segments.
    world().SyncTransforms();
    PhysicsDebugDraw shapes = world().DebugDraw(PhysicsDebugDraw::Shapes);
    EXPECT_EQ(shapes.polygons.size(), 1u);  // the box
    EXPECT_EQ(shapes.circles.size(), 1u);   // the bob
    EXPECT_GE(shapes.segments.size(), 4u);  // the line's two segments, once from each face
    PhysicsDebugDraw all = world().DebugDraw(PhysicsDebugDraw::Shapes | PhysicsDebugDraw::Joints);
    EXPECT_GT(all.segments.size(), shapes.segments.size());
}

}  // namespace
}  // namespace physics_test

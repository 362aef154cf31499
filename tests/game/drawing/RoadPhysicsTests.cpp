// Drawn roads must hold what falls on them and carry a car whichever way they were drawn.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/drawing/DrawingTest.h"
#include "tests/support/PlainCar.h"

#include <algorithm>
#include <cmath>

namespace velmora_test {
namespace {

using engine::Vector2;

enum class Direction { LeftToRight, RightToLeft };

// Works on its own copy, so a caller's list keeps its order; the shape stays the same and just its
// start and end change places.
std::vector<Vector2> Ordered(std::vector<Vector2> points, Direction direction) {
    if (direction == Direction::RightToLeft) std::reverse(points.begin(), points.end());
    return points;
}

// A positive speed means downwards. Both shapes reach 0.5 from their centre to the side they rest
// on, so the same height limits suit either.
engine::Rigidbody2D* DropBody(bool round, Vector2 at, float speed) {
    engine::GameObject* object = engine::GameObject::Create(round ? "Ball" : "Crate");
    object->transform().SetPosition(at);
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    if (round) object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    else object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    body->SetVelocity({0, -speed});
    return body;
}

void MakeGround(float centerX, float width) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({centerX, -1});
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({width, 2});  // top at y = 0
}

class RoadPhysics : public DrawingTest, public ::testing::WithParamInterface<Direction> {};

TEST_P(RoadPhysics, AStrokeHoldsBodiesDroppedOnIt) {
    Stroke(Ordered({{-12, 0}, {-4, -1}, {4, -1}, {12, 0}}, GetParam()), 40);
    std::vector<engine::Rigidbody2D*> dropped = {DropBody(true, {-6, 6}, 0), DropBody(false, {6, 6}, 0),
                                                 DropBody(true, {0, 9}, 30), DropBody(false, {2, 9}, 30)};
    // Tracked after each frame, because a body that sank through and was pushed back up would look
    // right at the end. The start value is high enough for the first frame to replace it.
    float lowest = 1e9f;
    for (int frame = 0; frame < 150; ++frame) {
        Step(1);
        for (engine::Rigidbody2D* body : dropped) lowest = std::min(lowest, body->position().y);
    }
    // The road's lowest stretch is at y -1 and a body resting there has its centre about 0.5 or
    // more above it, so a centre below -1.6 has gone through.
    EXPECT_GT(lowest, -1.6f) << "nothing passed through the road";
    for (engine::Rigidbody2D* body : dropped) {
        SCOPED_TRACE(body->gameObject()->name);
        EXPECT_GT(body->position().y, -1.5f);
        EXPECT_LT(body->position().y, 0.5f) << "resting on the road";
        EXPECT_LT(std::fabs(body->velocity().y), 0.5f);
    }
}

TEST_P(RoadPhysics, AStrokeCarriesACarAcrossAGapWithoutBumps) {
    MakeGround(-20, 28);  // x -34 .. -6
    MakeGround(20, 28);   // x 6 .. 34
    // The finger starts just above the ground: the road's first point dips under the surface.
    Stroke(Ordered({{-9, 0.05f}, {9, 0.05f}}, GetParam()), 40);
    ASSERT_EQ(Lines().size(), 1u);

    velmora_test::PlainCar car = velmora_test::MakePlainCar({-13, 0.9f});
    float lowest = 1e9f, steepest = 0;
    // Ends at x 14 or after 480 frames, so a stuck car fails the check below instead of looping
    // for good.
    for (int frame = 0; frame < 60 * 8 && car.body->position().x < 14; ++frame) {
        Step(1);
        for (engine::Rigidbody2D* part : car.parts) lowest = std::min(lowest, part->position().y);
        float x = car.body->position().x;
        // Measured in the middle of the gap alone, which leaves out the climb onto the road near x
        // -9 and the way down near x 9.
        if (x > -5 && x < 5) steepest = std::max(steepest, std::fabs(car.body->velocity().y));
    }
    EXPECT_GE(car.body->position().x, 14) << "crossed the gap";
    EXPECT_GT(lowest, 0) << "no part sank into the gap";
    EXPECT_LT(steepest, 0.2f) << "the road's joints do not bump the car";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(BothWays, RoadPhysics, ::testing::Values(Direction::LeftToRight, Direction::RightToLeft),
                         [](const auto& info) {
                             return info.param == Direction::LeftToRight ? "LeftToRight" : "RightToLeft";
                         });

TEST_F(DrawingTest, TheReviveLineHoldsARevivedCar) {
    lines->AddReviveLineToPosition({0, 3, 0});
    velmora_test::PlainCar car = velmora_test::MakePlainCar({0, 3});
    StepSeconds(2);
    EXPECT_GT(car.body->position().y, 0.5f) << "landed on the piece 2.5 below";
    EXPECT_GT(car.body->position().x, 2) << "and drives on it";
}

}  // namespace
}  // namespace velmora_test

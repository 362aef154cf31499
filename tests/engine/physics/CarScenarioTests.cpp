// A two-wheeled car on drawn road lines, with real Box2D underneath.
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

// The road waves 0.4 m up and down over about 18 m (2 pi / 0.35), and its steepest slope is 0.4 *
// 0.35 = 0.14. It is a plain function because Drive takes a function pointer, and the same one
// draws the line and judges the car's height.
float Hills(float x) { return 0.4f * std::sin(x * 0.35f); }

class CarScenario : public PhysicsTest {
protected:
    // Drives for `seconds` and answers the distance; fails if any part of the car drops below the road.
    float Drive(TestCar& car, float seconds, float (*road)(float)) {
        float startX = car.rb->position().x;
        // The world takes 60 steps a second, so 10 seconds are 600 frames, and each body is
        // checked after each of them.
        for (int i = 0; i < int(seconds * 60); ++i) {
            Step();
            for (Rigidbody2D* rb : car.bodies()) {
                Vector2 p = rb->position();
                EXPECT_GT(p.y, road(p.x) - 0.05f) << rb->gameObject()->name << " fell through at frame " << i;
                // Leaves at the first fall, or the same failure would be reported for every later
                // frame. An ASSERT cannot do this, as it needs a function that returns void. The 0
                // makes the caller's distance check fail as well.
                if (p.y < road(p.x) - 0.05f) return 0;
            }
        }
        return car.rb->position().x - startX;
    }
};

TEST_F(CarScenario, DrivesRightOnALineDrawnEitherWay) {
    std::vector<Vector2> road = Polyline(150, -5, 45, Hills);
    float distance[2];
    for (int drawn = 0; drawn < 2; ++drawn) {
        // The old engine is destroyed before the new one is built. Assigning alone would build the
        // new one while the old one still lived.
        engine.reset();
        engine = std::make_unique<Engine>();
        Line("Line", drawn == 0 ? road : Reversed(road));
        TestCar car = MakeCar({0, 1.2f});
        distance[drawn] = Drive(car, 10, Hills);
    }
    EXPECT_GT(distance[0], 15.0f);  // -400 deg/s on 0.35 m wheels is about 2.4 m/s
    // The shorter run must be at least 90% of the longer: with 20 m one way, the other needs 18 m.
    EXPECT_GE(std::min(distance[0], distance[1]), 0.9f * std::max(distance[0], distance[1]))
        << "left to right " << distance[0] << " m, right to left " << distance[1] << " m";
}

TEST_F(CarScenario, DroppedFromTenMetresLandsOnASingleThinEdge) {
    for (bool leftToRight : {true, false}) {
        engine.reset();
        engine = std::make_unique<Engine>();
        // One segment with no thickness. After about 9 m of fall the car arrives at some 13 m/s,
        // over 0.2 m a frame, so a check of positions at frame ends alone could miss the line.
        std::vector<Vector2> edge{{-6, 0}, {6, 0}};
        Line("Edge", leftToRight ? edge : Reversed(edge));
        CarSpec still;
        // With the motors still the car cannot roll off the edge's end at x = 6, and only the
        // landing is judged.
        still.motorSpeed = 0;
        TestCar car = MakeCar({0, 10}, still);
        StepSeconds(3);
        for (Rigidbody2D* rb : car.bodies()) {
            // A wheel of radius 0.35 rests with its centre at 0.35, so 0.3 allows 5 cm of sinking.
            EXPECT_GT(rb->position().y, 0.3f) << rb->gameObject()->name << (leftToRight ? " (left to right)" : " (right to left)");
            EXPECT_LT(std::fabs(rb->velocity().y), 0.05f) << rb->gameObject()->name;
        }
    }
}

// Two strokes meeting at a point, the second drawn either way. No part of the car may reach a vertical
// speed of 0.05 m/s while it crosses: a third of what one frame of free fall adds (a smooth crossing
// measured below 0.001 m/s).
TEST_F(CarScenario, RollsOverTheJointOfTwoLinesWithoutABump) {
    auto flat = [](float) { return 0.0f; };
    for (bool sameDirection : {true, false}) {
        engine.reset();
        engine = std::make_unique<Engine>();
        Line("First", Polyline(30, -10, 10, flat));
        // Starts at x = 10, exactly where the first line ends.
        std::vector<Vector2> second = Polyline(30, 10, 40, flat);
        Line("Second", sameDirection ? second : Reversed(second));
        TestCar car = MakeCar({4, 0.85f});
        StepSeconds(1);  // settled and rolling
        float worst = 0;
        for (int i = 0; i < 6 * 60 && car.rb->position().x < 16; ++i) {
            Step();
            for (Rigidbody2D* rb : car.bodies()) worst = std::max(worst, std::fabs(rb->velocity().y));
        }
        // Without this a car that stopped short of the joint would pass with a small worst speed.
        EXPECT_GT(car.rb->position().x, 12.0f) << "the car did not reach the joint";
        EXPECT_LT(worst, 0.05f) << (sameDirection ? "same direction" : "opposite directions");
    }
}

TEST_F(CarScenario, AStaticTriggerNoticesEachCarColliderOnceEachWay) {
    Line("Line", Polyline(60, -5, 25, [](float) { return 0.0f; }));
    // The gate covers x from 7.5 to 8.5 and y from -1 to 3, so the whole car drives through it.
    GameObject* gate = Object("Gate", {8, 1});
    auto* trigger = gate->AddComponent<BoxCollider2D>();
    trigger->SetSize({1, 4});
    trigger->SetIsTrigger(true);
    auto* gateLog = gate->AddComponent<NoticeLog>();
    TestCar car = MakeCar({0, 0.85f});
    auto* carLog = car.body->AddComponent<NoticeLog>();
    StepSeconds(8);
    ASSERT_GT(car.rb->position().x, 11.0f);
    for (const char* part : {"Car", "BackWheel", "FrontWheel"}) {
        EXPECT_EQ(gateLog->Count(std::string("TriggerEnter:") + part), 1) << part;
        EXPECT_EQ(gateLog->Count(std::string("TriggerExit:") + part), 1) << part;
    }
    // Three car colliders, one enter and one exit each. The road line that runs through the gate
    // adds nothing, as both are static.
    EXPECT_EQ(gateLog->notices.size(), 6u);
    EXPECT_EQ(carLog->Count("TriggerEnter:Gate"), 1);
    EXPECT_EQ(carLog->Count("TriggerExit:Gate"), 1);
}

TEST_F(CarScenario, SwitchingToStaticAndBackKeepsTheWheelsOn) {
    Line("Line", Polyline(60, -5, 25, [](float) { return 0.0f; }));
    TestCar car = MakeCar({0, 0.85f});
    StepSeconds(1);
    for (Rigidbody2D* rb : car.bodies()) rb->SetBodyType(RigidbodyType2D::Static);
    Vector2 parked = car.rb->position();
    StepSeconds(0.5);
    // Exact equality: a static body must not move at all, not even by rounding.
    EXPECT_EQ(car.rb->position(), parked);
    for (Rigidbody2D* rb : car.bodies()) rb->SetBodyType(RigidbodyType2D::Dynamic);
    car.rb->SetPosition(parked + Vector2{0, 3});  // dropped: loose wheels would part from the body
    StepSeconds(3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(car.joint[i]->isBuilt());
        Vector2 axle = car.body->transform().TransformPoint(car.joint[i]->anchor);
        Vector2 offset = car.wheel[i]->position() - axle;
        Vector2 along = car.body->transform().up();
        // The cross product with the car's up direction gives the part of the offset at right
        // angles to it, so suspension travel does not count. With up (0, 1) and offset (0.01,
        // -0.1) it is 0.01, which passes.
        float sideways = std::fabs(offset.x * along.y - offset.y * along.x);
        EXPECT_LT(sideways, 0.02f) << "wheel " << i << " left its axle";
    }
    EXPECT_GT(car.rb->position().x, parked.x + 3) << "the motors no longer drive";
}

}  // namespace
}  // namespace physics_test

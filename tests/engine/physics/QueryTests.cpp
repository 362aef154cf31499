// Rays against the world's shapes: nearest first, either side of a line, triggers and layers left out.
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsQueries.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, MeetsALineFromEitherSideWhicheverWayItWasDrawn) {
    for (bool leftToRight : {true, false}) {
        // Each direction needs a world without the other's line. The old engine is reset first
        // because assigning alone would construct the new one while the old still lived.
        engine.reset();
        engine = std::make_unique<Engine>();
        std::vector<Vector2> line{{-5, 1}, {5, 1}};
        Line("Line", leftToRight ? line : Reversed(line));
        // Cast with no step since the line was made, so a new collider has to be found at once.
        // From y = 4 to the line at y = 1 the distance is 3.
        RaycastHit2D down = Physics2D::Raycast({2, 4}, {0, -1}, 10);
        ASSERT_TRUE(down) << (leftToRight ? "left to right" : "right to left");
        EXPECT_NEAR(down.point.y, 1, 1e-4f);
        EXPECT_NEAR(down.distance, 3, 1e-4f);
        EXPECT_NEAR(down.normal.y, 1, 1e-4f);
        // This direction has length 5; the distance must still come back as 3 units, not as the
        // multiple 0.6 of the vector.
        RaycastHit2D up = Physics2D::Raycast({2, -2}, {0, 5}, 10);  // the direction need not be a unit
        ASSERT_TRUE(up);
        EXPECT_NEAR(up.distance, 3, 1e-4f);
        EXPECT_NEAR(up.normal.y, -1, 1e-4f);
    }
}

TEST_F(RaycastTest, AnswersTheNearestSolidShapeOnTheLayersAsked) {
    Layers::Define(20, "QueryRoad");
    // Three shapes lie under the ray from y = 6: the trigger at 4, the box at 2 and this line at
    // 0. Each check below leaves out one more of them.
    Line("Low", {{-5, 0}, {5, 0}})->gameObject()->layer = 20;
    GameObject* box = Crate("Box", {0, 2}, {1, 1}, RigidbodyType2D::Static);
    GameObject* sensor = Crate("Sensor", {0, 4}, {2, 1}, RigidbodyType2D::Static);
    sensor->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Step();

    RaycastHit2D any = Physics2D::Raycast({0, 6}, {0, -1}, 20);
    ASSERT_TRUE(any);
    EXPECT_EQ(any.collider->gameObject(), box) << "the trigger above it is passed through";
    EXPECT_NEAR(any.point.y, 2.5f, 1e-4f);

    // The mask has one bit per layer, so bit 20 admits the line and passes over the nearer box.
    RaycastHit2D roadOnly = Physics2D::Raycast({0, 6}, {0, -1}, 20, 1u << 20);
    ASSERT_TRUE(roadOnly);
    EXPECT_EQ(roadOnly.collider->gameObject()->name, "Low");

    // A reach of 3 from y = 6 ends at y = 3, short of the line at 0. The last two checks cover a
    // zero direction and a zero length: both answer no hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 6}, {0, -1}, 3, 1u << 20)) << "out of reach";
    EXPECT_FALSE(Physics2D::Raycast({8, 6}, {0, -1}, 20)) << "past the line's end";
    EXPECT_FALSE(Physics2D::Raycast({0, 6}, {0, 0}, 20));
    EXPECT_FALSE(Physics2D::Raycast({0, 6}, {0, -1}, 0));
}

TEST_F(RaycastTest, FollowsABodyThatMoved) {
    GameObject* ball = Ball("Ball", {0, 3});
    // Without gravity the ball keeps its height, so the expected hit is exactly its centre plus
    // its radius, 3 + 0.5.
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Step();
    ball->GetComponent<Rigidbody2D>()->SetPosition({4, 3});
    Step();
    // The place it left must be empty too; a stale shape there would still be hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 6}, {0, -1}, 10));
    RaycastHit2D hit = Physics2D::Raycast({4, 6}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
}

}  // namespace
}  // namespace physics_test

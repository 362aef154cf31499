/*
 * Checks how colliders become physics shapes and stay in step with what they depend on: their
 * points, their object and its parents, the body they belong to and their shared material. The
 * tests build a small scene through the fixture, change one thing and then read shape counts,
 * bounds or resting places, mostly after stepping the world. Expected heights come from adding up
 * half sizes, with a default box 1 wide and a default circle of radius 0.5. The terrain test
 * replaces the engine between its two runs, so it carries plain positions over and no pointers to
 * objects.
 */
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

using ColliderTest = PhysicsTest;

// Drops the point onto each edge's line, clamps the foot to the edge and keeps the shortest
// distance. For the edge (0, 0) to (4, 0) and the point (5, 1), t is 20 / 16, clamped to 1, and
// the distance is measured to (4, 0). The modulo joins the last point to the first, so the list
// must not repeat its first point at the end: that edge would have length 0 and t would be 0 / 0.
float DistanceToOutline(const std::vector<Vector2>& closed, Vector2 p) {
    float best = 1e9f;
    for (size_t i = 0; i < closed.size(); ++i) {
        Vector2 a = closed[i], b = closed[(i + 1) % closed.size()], ab = b - a;
        float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / ab.SqrMagnitude());
        best = std::min(best, Vector2::Distance(p, a + ab * t));
    }
    return best;
}

// A terrain band as the terrain builder makes it: a hilly upper edge of 41 points left to right, then
// the same points 1 lower from right to left. Steep valleys make it strongly concave.
std::vector<Vector2> TerrainBand() {
    std::vector<Vector2> band;
    for (int i = 0; i <= 40; ++i) {
        float x = float(i);
        band.push_back({x, 2 * std::sin(x * 0.6f) + std::sin(x * 1.7f)});
    }
    // Reads the upper points while appending the lower ones: point 41 lies 1 below point 40, and
    // point 81 lies 1 below point 0. The subtraction makes a new value, so it does not matter if
    // push_back moves the storage. k is an int because an unsigned counter would never drop below
    // 0.
    for (int k = 40; k >= 0; --k) band.push_back(band[size_t(k)] - Vector2{0, 1});
    return band;
}

TEST_F(ColliderTest, AConcaveGroundPolygonCollidesLikeItsOutline) {
    std::vector<Vector2> band = TerrainBand();
    ASSERT_EQ(band.size(), 82u);
    auto dropBalls = [&](bool polygon) {
        engine.reset();
        engine = std::make_unique<Engine>();
        GameObject* ground = Object("Ground", {});
        if (polygon) {
            auto* pc = ground->AddComponent<PolygonCollider2D>();
            pc->SetPoints(band);
            // More than one shape shows that the concave band really was cut up, and not replaced
            // by one convex hull.
            EXPECT_GT(pc->shapeCount(), 1);
        } else {
            std::vector<Vector2> outline = band;
            // An edge collider is an open line, so the first point is repeated to close it. The
            // polygon closes itself.
            outline.push_back(band[0]);
            ground->AddComponent<EdgeCollider2D>()->SetPoints(outline);
        }
        std::vector<Rigidbody2D*> balls;
        // Fifteen balls, from x = 1.5 to 36.5, start at 6, above the highest possible ground of 2
        // + 1 = 3.
        for (float x = 1.5f; x < 39; x += 2.5f) {
            auto* rb = Ball("Ball", {x, 6}, 0.3f)->GetComponent<Rigidbody2D>();
            // Drag takes the swing out of balls rolling in the valleys, so that they lie still
            // after 5 seconds and the two runs can be compared.
            rb->SetDrag(2);
            rb->SetAngularDrag(2);
            balls.push_back(rb);
        }
        StepSeconds(5);
        std::vector<Vector2> rest;
        for (Rigidbody2D* rb : balls) rest.push_back(rb->position());
        return rest;
    };
    std::vector<Vector2> onPolygon = dropBalls(true);
    std::vector<Vector2> onOutline = dropBalls(false);
    for (size_t i = 0; i < onPolygon.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(PointInPolygon(band, onPolygon[i])) << "sank into the ground";
        EXPECT_NEAR(DistanceToOutline(band, onPolygon[i]), 0.3f, 0.02f) << "not resting on the surface";
        EXPECT_NEAR(onPolygon[i].x, onOutline[i].x, 0.05f);
        EXPECT_NEAR(onPolygon[i].y, onOutline[i].y, 0.05f);
    }
}

TEST_F(ColliderTest, AStaticColliderFollowsItsObjectAndItsParents) {
    GameObject* stand = Object("Stand", {0, 0});
    GameObject* ground = Object("Ground", {0, -1});
    ground->transform().SetParent(&stand->transform());
    ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    GameObject* ball = Ball("Ball", {0, 1});
    StepSeconds(1);
    EXPECT_NEAR(ball->transform().position().y, -0.5f + 0.5f, 0.02f);
    // Only the parent moves. The ground goes to -3, its top to -2.5, and the ball must follow down
    // to -2.
    stand->transform().SetPosition({0, -2});
    StepSeconds(1.5);
    EXPECT_NEAR(ball->transform().position().y, -2.0f, 0.02f);
    // The ground now reaches from -4.5 to -1.5 and swallows the resting ball, which has to be
    // pushed up by 1 to end on top.
    ground->transform().SetLocalScale({1, 3});  // reshaped: 3 high, top at -2 - 1 + 1.5
    StepSeconds(1);
    EXPECT_NEAR(ball->transform().position().y, -1.5f + 0.5f, 0.02f);
}

TEST_F(ColliderTest, CollidersJoinTheNearestBodyAndLeaveItWhenItGoes) {
    GameObject* go = Object("Thing", {0, 5});
    auto* box = go->AddComponent<BoxCollider2D>();
    GameObject* child = Object("Arm", {});
    child->transform().SetParent(&go->transform(), false);
    child->transform().SetLocalPosition({2, 0});
    auto* arm = child->AddComponent<CircleCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = go->AddComponent<Rigidbody2D>();  // made after its colliders
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(arm->attachedRigidbody(), rb);
    // The box has area 1 at x = 0 and the circle about 0.785 at x = 2, so at equal density the
    // centre is near 1.57 / 1.785 = 0.88.
    EXPECT_GT(rb->centerOfMass().x, 0.5f);  // the arm counts

    child->transform().SetLocalPosition({-2, 0});  // moved on the body: reshaped before the next step
    Step();
    EXPECT_LT(rb->centerOfMass().x, -0.5f);
    Step(30);
    EXPECT_LT(go->transform().position().y, 4.5f);  // falls as one piece
    EXPECT_NEAR(child->transform().position().x, go->transform().position().x - 2, 1e-4f);

    DestroyImmediate(rb);
    Vector3 left = go->transform().position();
    Step(30);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(go->transform().position(), left);
    // The box outlives its body: it keeps one shape, but that shape is static now and the object
    // no longer falls.
    EXPECT_EQ(box->shapeCount(), 1);
}

TEST_F(ColliderTest, BoundsAndOverlapPointFollowTheWorldShape) {
    GameObject* boxObject = Object("Box", {10, 0});
    boxObject->transform().SetRotation(90);
    boxObject->transform().SetLocalScale({2, 1});
    auto* box = boxObject->AddComponent<BoxCollider2D>();
    // The offset is scaled and turned with the object: 0.5 becomes 1 and points up, which puts the
    // box's centre at (10, 1). It covers x from 9.5 to 10.5 and y from 0 to 2, and the Rect's x
    // and y are its lower left corner.
    box->SetOffset({0.5f, 0});
    Rect b = box->bounds();  // 2 wide along the object's x, which points up
    EXPECT_NEAR(b.x, 9.5f, 1e-5f);
    EXPECT_NEAR(b.y, 0, 1e-5f);
    EXPECT_NEAR(b.width, 1, 1e-5f);
    EXPECT_NEAR(b.height, 2, 1e-5f);
    EXPECT_TRUE(box->OverlapPoint({10, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({10, -0.1f}));

    auto* circle = Object("Circle", {0, 0})->AddComponent<CircleCollider2D>();
    // A circle stays a circle under uneven scale and takes the larger factor: 0.5 * 3 = 1.5, so x
    // = 1.4 is inside. No step is taken in between, so the queries must see the new scale by
    // themselves.
    circle->gameObject()->transform().SetLocalScale({1, 3});
    EXPECT_NEAR(circle->bounds().width, 3, 1e-5f);
    EXPECT_TRUE(circle->OverlapPoint({1.4f, 0}));

    auto* notch = Object("Notch", {})->AddComponent<PolygonCollider2D>();
    notch->SetPoints(std::vector<Vector2>{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(notch->OverlapPoint({0.5f, 2}));
    // Between the two arms of the U: inside its bounds but not inside its outline.
    EXPECT_FALSE(notch->OverlapPoint({1.5f, 2}));

    auto* edge = Line("Edge", {{0, 0}, {4, 0}});
    EXPECT_FALSE(edge->OverlapPoint({2, 0}));
    EXPECT_NEAR(edge->bounds().width, 4, 1e-6f);

    notch->SetEnabled(false);
    EXPECT_FALSE(notch->OverlapPoint({0.5f, 2}));
    EXPECT_EQ(notch->bounds(), Rect{});
    EXPECT_EQ(notch->shapeCount(), 0);
}

TEST_F(ColliderTest, ASharedMaterialChangeReachesEveryColliderUsingIt) {
    auto grip = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{"Grip", 1.0f, 0});
    GameObject* slope = Object("Slope", {0, 0});
    slope->transform().SetRotation(-25);
    auto* slopeBox = slope->AddComponent<BoxCollider2D>();
    slopeBox->SetSize({30, 1});
    slopeBox->SetSharedMaterial(grip);
    std::vector<GameObject*> boxes;
    for (float x : {-4.0f, 4.0f}) {
        // In the slope's own frame the crate's centre is 1 above the slope's centre, half of each
        // height, so it starts out just touching.
        Vector2 on = Rotate({x, 1.0f}, -25);
        GameObject* go = Crate("Box", on, {1, 1});
        go->transform().SetRotation(-25);
        go->GetComponent<BoxCollider2D>()->SetSharedMaterial(grip);
        boxes.push_back(go);
    }
    StepSeconds(1);
    std::vector<float> held;
    for (GameObject* go : boxes) held.push_back(go->transform().position().x);
    StepSeconds(0.5);
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_NEAR(boxes[i]->transform().position().x, held[i], 0.02f);

    // A plain field write, with no setter to tell the colliders. Friction 1 held the boxes because
    // tan 25 degrees is only 0.47. Without friction they speed up at about 4.1 m/s2 and move some
    // 1.9 m in x within the second, well over the 1 asked for.
    grip->friction = 0;  // one change, every collider holding the material
    StepSeconds(1);
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_GT(boxes[i]->transform().position().x, held[i] + 1);
}

}  // namespace
}  // namespace physics_test

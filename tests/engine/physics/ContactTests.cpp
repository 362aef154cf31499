/*
 * Checks which objects hear about touches, how often, and what a notice says. The scenes attach
 * NoticeLog components, step the world and compare the recorded texts, which name the kind of
 * notice and the object on the other side. A touch is counted per pair of colliders, however many
 * shapes they are made of, and is told to both sides. Several tests compare the complete list of
 * notices, so an extra one fails them just as a missing one does.
 */
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

using ContactTest = PhysicsTest;

GameObject* Ground() {
    GameObject* go = GameObject::Create("Ground");
    go->AddComponent<BoxCollider2D>()->SetSize({20, 1});  // top at 0.5
    return go;
}

TEST_F(ContactTest, CollisionNoticesDescribeTheOtherSide) {
    auto* groundLog = Ground()->AddComponent<NoticeLog>();
    GameObject* ball = Ball("Ball", {0, 3});
    auto* ballLog = ball->AddComponent<NoticeLog>();
    StepSeconds(1);
    ASSERT_EQ(ballLog->notices, std::vector<std::string>{"CollisionEnter:Ground"});
    ASSERT_EQ(groundLog->notices, std::vector<std::string>{"CollisionEnter:Ball"});

    // The names read from the listener's side: collider and rigidbody belong to the object that
    // was met, while otherCollider and otherRigidbody are the listener's own. The ground has no
    // body, so rigidbody is null here.
    const Collision2D& seen = ballLog->collisions[0];
    EXPECT_EQ(seen.collider(), groundLog->gameObject()->GetComponent<BoxCollider2D>());
    EXPECT_EQ(seen.rigidbody(), nullptr);
    EXPECT_EQ(seen.otherCollider(), ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(seen.otherRigidbody(), ball->GetComponent<Rigidbody2D>());
    EXPECT_EQ(seen.gameObject(), groundLog->gameObject());
    ASSERT_GE(seen.contactCount(), 1);
    EXPECT_NEAR(seen.GetContact(0).normal.y, 1, 1e-4f);  // from the ground towards the ball
    EXPECT_NEAR(seen.GetContact(0).point.y, 0.5f, 0.05f);
    // The other side's velocity minus the listener's own. The ball falls 2 m to touch, reaching
    // about 6.3 m/s downwards, so it sees 0 - (-6.3) = 6.3, and the ground's log below has the
    // same value negated.
    EXPECT_GT(seen.relativeVelocity.y, 5);  // the ground met the ball at the ball's falling speed

    const Collision2D& felt = groundLog->collisions[0];
    EXPECT_EQ(felt.rigidbody(), ball->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(felt.GetContact(0).normal.y, -1, 1e-4f);
    EXPECT_LT(felt.relativeVelocity.y, -5);

    // A jump, not a movement: one step is enough for both sides to hear that the touch has ended.
    ball->transform().SetPosition({0, 5});  // lifted off
    Step();
    EXPECT_EQ(ballLog->Count("CollisionExit:Ground"), 1);
    EXPECT_EQ(groundLog->Count("CollisionExit:Ball"), 1);
}

TEST_F(ContactTest, NoticesReachTheBodysObjectOnceAndTheColliderObject) {
    Ground();
    GameObject* cart = Object("Cart", {0, 2});
    Body(cart);
    cart->AddComponent<BoxCollider2D>();
    GameObject* bumper = Object("Bumper", {});
    bumper->transform().SetParent(&cart->transform(), false);
    // Box and bumper both reach down to 1.5, so both touch the ground.
    bumper->transform().SetLocalPosition({2, 0});
    bumper->AddComponent<CircleCollider2D>();
    auto* cartLog = cart->AddComponent<NoticeLog>();
    auto* bumperLog = bumper->AddComponent<NoticeLog>();
    StepSeconds(1.5);
    EXPECT_EQ(bumperLog->notices, std::vector<std::string>{"CollisionEnter:Ground"});
    // The box sits on the same object as the body. If the notice went once to the collider's
    // object and again to the body's object, the count would be 3.
    EXPECT_EQ(cartLog->Count("CollisionEnter:Ground"), 2);  // its own box, and its bumper
}

TEST_F(ContactTest, ACollidersPiecesAndBothFacesOfALineEnterOnce) {
    // Without gravity the sled keeps its height and its speed of 6 m/s, which takes it about 18 m
    // in the 3 seconds, past the U and the wire.
    world().SetGravity({0, 0});
    GameObject* u = Object("U", {4, -1});
    auto* pc = u->AddComponent<PolygonCollider2D>();
    pc->SetPoints(std::vector<Vector2>{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    pc->SetIsTrigger(true);
    ASSERT_GT(pc->shapeCount(), 1);
    auto* uLog = u->AddComponent<NoticeLog>();
    EdgeCollider2D* wire = Line("Wire", {{10, -3}, {10, 3}});
    wire->SetIsTrigger(true);
    auto* wireLog = wire->gameObject()->AddComponent<NoticeLog>();

    // At y = -0.5 with radius 0.4 the sled stays between -0.9 and -0.1, within the base that runs
    // from -1 to 0. It crosses from piece to piece there, which must not look like leaving and
    // entering again.
    GameObject* sled = Ball("Sled", {0, -0.5f}, 0.4f);  // through the U's base, made of several pieces
    GameObject* tail = Object("Tail", {});
    tail->transform().SetParent(&sled->transform(), false);
    tail->transform().SetLocalPosition({-1, 0});
    tail->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    sled->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
    StepSeconds(3);
    ASSERT_GT(sled->transform().position().x, 14);
    // Sled and tail share one body but are separate colliders, so each gets its own enter and
    // exit.
    for (const char* who : {"Sled", "Tail"}) {
        EXPECT_EQ(uLog->Count(std::string("TriggerEnter:") + who), 1) << who;
        EXPECT_EQ(uLog->Count(std::string("TriggerExit:") + who), 1) << who;
        EXPECT_EQ(wireLog->Count(std::string("TriggerEnter:") + who), 1) << who;
        EXPECT_EQ(wireLog->Count(std::string("TriggerExit:") + who), 1) << who;
    }
}

TEST_F(ContactTest, OnlyADynamicBodyMakesContacts) {
    Ground();
    // The three triggers all sink into the ground's top at 0.5 and stand 3 apart, so they cannot
    // touch one another.
    auto* onStatic = Object("StaticTrigger", {0, 0.5f})->AddComponent<BoxCollider2D>();
    GameObject* kinematic = Crate("KinematicTrigger", {3, 0.5f}, {1, 1}, RigidbodyType2D::Kinematic);
    GameObject* dynamic = Crate("DynamicTrigger", {6, 0.5f}, {1, 1});
    for (Collider2D* c : {static_cast<Collider2D*>(onStatic), static_cast<Collider2D*>(kinematic->GetComponent<BoxCollider2D>()),
                          static_cast<Collider2D*>(dynamic->GetComponent<BoxCollider2D>())})
        c->SetIsTrigger(true);
    std::vector<NoticeLog*> logs{onStatic->gameObject()->AddComponent<NoticeLog>(), kinematic->AddComponent<NoticeLog>(),
                                 dynamic->AddComponent<NoticeLog>()};
    // A trigger is not held up by the ground. Without gravity it stays where it is and keeps its
    // one overlap.
    dynamic->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Step(5);
    EXPECT_TRUE(logs[0]->notices.empty());
    EXPECT_TRUE(logs[1]->notices.empty());
    EXPECT_EQ(logs[2]->notices, std::vector<std::string>{"TriggerEnter:Ground"});
}

TEST_F(ContactTest, NoticesForObjectsDestroyedInTheMeantimeAreDropped) {
    world().SetGravity({0, 0});
    GameObject* gate = Object("Gate", {2, 0});
    gate->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* first = gate->AddComponent<NoticeLog>();
    auto* second = gate->AddComponent<NoticeLog>();
    // The first listener destroys the visitor while the notice is being handed out, before the
    // second listener on the same object has had its turn. The second must then be passed over.
    first->onTriggerEnter = [](Collider2D& other) { DestroyImmediate(other.gameObject()); };
    GameObject* a = Ball("A", {0, 0}, 0.2f);
    a->AddComponent<NoticeLog>();
    a->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    StepSeconds(1);
    EXPECT_EQ(first->notices, std::vector<std::string>{"TriggerEnter:A"});
    EXPECT_TRUE(second->notices.empty()) << "a notice about a destroyed object went out";

    // Cleared so that the next visitor survives and the second listener is seen to work.
    first->onTriggerEnter = nullptr;
    GameObject* b = Ball("B", {2, 0}, 0.2f);  // inside the gate
    Step();
    EXPECT_EQ(second->Count("TriggerEnter:B"), 1);
    DestroyImmediate(b);  // its touches end as it goes: nobody hears of it
    Step();
    EXPECT_EQ(second->Count("TriggerExit:B"), 0);
}

TEST_F(ContactTest, DisablingAColliderEndsItsTouches) {
    GameObject* ground = Ground();
    GameObject* ball = Ball("Ball", {0, 1});
    auto* ballLog = ball->AddComponent<NoticeLog>();
    StepSeconds(3);
    // The ball must be asleep here: losing its ground has to wake it as well as end the touch, or
    // it would hang in the air.
    ASSERT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());
    ASSERT_TRUE(ball->GetComponent<CircleCollider2D>()->IsTouching(*ground->GetComponent<BoxCollider2D>()));
    ground->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Step();
    EXPECT_EQ(ballLog->Count("CollisionExit:Ground"), 1);
    StepSeconds(0.5);
    EXPECT_LT(ball->transform().position().y, 0);
    EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->IsTouchingLayers());
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// A stroke being drawn grows one point a frame: what rests on its early part keeps touching it, and a
// body rolls over the places where its shape is cut into pieces as over any other point.
TEST_F(ContactTest, ALineGrowingAtItsEndKeepsItsEarlierShapes) {
    std::vector<Vector2> all = Polyline(160, -4, 60, [](float) { return 0.0f; });
    // The points are 64 / 159, about 0.4 m, apart, so the first 40 reach x = 11.7. One more point
    // each frame moves the end on at about 24 m/s, faster than the ball rolling at 12 m/s, which
    // therefore never runs out of road.
    std::vector<Vector2> drawn(all.begin(), all.begin() + 40);
    EdgeCollider2D* road = Line("Road", drawn);
    GameObject* resting = Ball("Resting", {-3.4f, 0.5f});
    auto* restingLog = resting->AddComponent<NoticeLog>();
    Step(60);
    ASSERT_EQ(restingLog->Count("CollisionEnter:Road"), 1);
    GameObject* rolling = Ball("Rolling", {-2, 0.4f}, 0.4f);
    rolling->GetComponent<Rigidbody2D>()->SetVelocity({12, 0});
    float largestBounce = 0;
    for (size_t n = drawn.size(); n < all.size(); ++n) {
        drawn.push_back(all[n]);
        // The whole list is handed over again each frame. The early pieces have not changed and
        // must be kept: rebuilding them would end the resting ball's touch and show up as a
        // CollisionExit.
        road->SetPoints(drawn);
        Step();
        // Counting starts at x = 0, so the ball's settling after its start at x = -2 is left out.
        if (rolling->transform().position().x > 0) largestBounce = std::max(largestBounce, std::fabs(rolling->GetComponent<Rigidbody2D>()->velocity().y));
    }
    EXPECT_EQ(road->shapeCount(), 2 * 10) << "159 edges in pieces of 16, a chain each way";
    EXPECT_EQ(restingLog->Count("CollisionExit:Road"), 0);
    EXPECT_NEAR(resting->transform().position().y, 0.5f, 0.01f);
    EXPECT_GT(rolling->transform().position().x, 10) << "over at least two cuts (x = 2.4 and 8.9)";
    EXPECT_LT(largestBounce, 0.05f);
}

}  // namespace
}  // namespace physics_test

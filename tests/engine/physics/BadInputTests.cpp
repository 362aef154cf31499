// Bad geometry and numbers are logged with the component and object, left out, and nothing else is lost.
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace physics_test {
namespace {

// A quiet NaN compares unequal to everything, itself included, so a check of the form x < limit
// lets it through. The tests use it to show that the engine looks for finite numbers explicitly.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The tests spoil something first and call ExpectTheRestStillWorks last, in the same world, so
// damage that spreads from a bad object shows up as a good ball that does not land.
class BadInputTest : public PhysicsTest {
protected:
    // A ball on good ground in the same world must still land.
    void ExpectTheRestStillWorks() {
        // The box is 1 high, so its top is at -20 + 0.5 = -19.5, and a ball of radius 0.5 rests
        // with its centre at -19. The fall is 1 m, which leaves most of the 1.5 seconds for
        // settling.
        GameObject* ground = Object("GoodGround", {0, -20});
        ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
        GameObject* ball = Ball("GoodBall", {0, -18});
        StepSeconds(1.5);
        EXPECT_NEAR(ball->transform().position().y, -19, 0.02f);
    }
};

TEST_F(BadInputTest, DegenerateShapesAreLoggedAndLeftOut) {
    using Make = std::function<Collider2D*(GameObject*)>;
    // The points are copied into the returned function because it runs later, in the loop below,
    // once the object for that case exists.
    auto polygon = [](std::vector<Vector2> p) -> Make {
        return [p](GameObject* go) {
            auto* c = go->AddComponent<PolygonCollider2D>();
            c->SetPoints(p);
            return c;
        };
    };
    auto edge = [](std::vector<Vector2> p) -> Make {
        return [p](GameObject* go) {
            auto* c = go->AddComponent<EdgeCollider2D>();
            c->SetPoints(p);
            return c;
        };
    };
    struct Case {
        const char* what;
        Make make;
        const char* message;
    };
    // Points too close together count as one: the corners of the millimetre square merge until
    // fewer than 3 are left. The sliver's apex is 0.5 from both ends and so stays distinct, but
    // its area is 1 * 1e-4 / 2 = 5e-5, hence the other message. Point numbers in messages start at
    // 0, so "point 1" is the second one.
    const Case cases[] = {
        {"two points", polygon({{0, 0}, {1, 0}}), "fewer than 3 distinct points"},
        {"one point four times", polygon({{1, 1}, {1, 1}, {1, 1}, {1, 1}}), "fewer than 3 distinct points"},
        {"points on a line", polygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), "no area"},
        {"a sliver", polygon({{0, 0}, {1, 0}, {0.5f, 1e-4f}}), "no area"},
        {"a millimetre square", polygon({{0, 0}, {1e-3f, 0}, {1e-3f, 1e-3f}, {0, 1e-3f}}), "fewer than 3 distinct points"},
        {"a point that is not a number", polygon({{0, 0}, {kNaN, 0}, {1, 1}}), "point 1 is not a finite number"},
        {"an edge of one point", edge({{2, 2}}), "fewer than 2 distinct points"},
        {"an edge of one point repeated", edge({{2, 2}, {2, 2}, {2.001f, 2}}), "fewer than 2 distinct points"},
        {"an edge point at infinity", edge({{0, 0}, {std::numeric_limits<float>::infinity(), 0}}), "point 1 is not a finite number"},
        {"a flat box", [](GameObject* go) { auto* c = go->AddComponent<BoxCollider2D>(); c->SetSize({0, 1}); return c; },
         "fewer than 3 distinct points"},
        {"a circle of radius 0", [](GameObject* go) { auto* c = go->AddComponent<CircleCollider2D>(); c->SetRadius(0); return c; },
         "is not above 0"},
        {"a circle of radius NaN", [](GameObject* go) { auto* c = go->AddComponent<CircleCollider2D>(); c->SetRadius(kNaN); return c; },
         "not a finite number"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the count below would include the errors of earlier cases, and the entry
        // read from the log would belong to the first case.
        log.Clear();
        GameObject* go = Object("Bad" + std::to_string(n++), {0, 0});
        // n has already been raised on the line above, so the first case sees 1 and gets a body,
        // the second sees 2 and does not, and so on in turn.
        if (n % 2) Body(go);  // on a body and alone
        Collider2D* collider = c.make(go);
        EXPECT_EQ(collider->shapeCount(), 0);
        // Exactly one error also means that adding the component with its default values logs
        // none. It must hold before the entry is read, so it is an ASSERT and ends the test.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string& message = log.Entries()[0].message;
        EXPECT_NE(message.find(collider->TypeName() + " on '" + go->name + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    // The shapeless colliders are still in the world here, half of them on bodies, and stepping
    // has to cope with them.
    Step(5);
    ExpectTheRestStillWorks();
}

TEST_F(BadInputTest, PositionsThatAreNotNumbersAreLoggedAndSkipped) {
    // The position is bad before the collider is added, so the failure comes while the collider is
    // being made and the error is there without a step.
    GameObject* wall = Object("Wall", {kNaN, 0});
    auto* box = wall->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->shapeCount(), 0);
    EXPECT_TRUE(log.Contains("BoxCollider2D on 'Wall': its transform's position", LogLevel::Error));
    wall->transform().SetPosition({50, 0});  // put right: it takes shape
    Step();
    EXPECT_EQ(box->shapeCount(), 1);

    GameObject* crate = Crate("Crate", {5, 5}, {1, 1});
    Step(10);
    // Read after ten steps, so it is the last good pose the body had before the transform is
    // spoiled.
    Vector2 before = crate->GetComponent<Rigidbody2D>()->position();
    crate->transform().SetPosition({kNaN, 3});
    Step();
    EXPECT_TRUE(log.Contains("Rigidbody2D on 'Crate': its transform's position or rotation is not a finite number",
                             LogLevel::Error));
    Vector2 after = crate->GetComponent<Rigidbody2D>()->position();
    // Compared exactly: the crate falls straight down, so a step changes y and leaves x alone. y
    // is not compared because the crate goes on falling. The finite 3 given for y is not checked
    // either.
    EXPECT_EQ(after.x, before.x);
    EXPECT_TRUE(std::isfinite(crate->transform().position().x)) << "the body's pose is written back";

    auto* rb = crate->GetComponent<Rigidbody2D>();
    // Seven bad calls follow, six on the body and one on the world, and each must log one error of
    // its own. Clearing the log makes the count of 7 exact.
    log.Clear();
    rb->SetVelocity({kNaN, 0});
    rb->AddForce({0, kNaN});
    rb->AddTorque(kNaN);
    rb->SetMass(-1);
    rb->SetGravityScale(std::numeric_limits<float>::infinity());
    rb->SetCenterOfMass({kNaN, kNaN});
    world().SetGravity({kNaN, 0});
    EXPECT_EQ(log.Count(LogLevel::Error), 7);
    EXPECT_FLOAT_EQ(rb->mass, 1);
    Step(10);
    EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->position().y));
    // Also shows that the NaN gravity was refused: the good ball reaches its ground only if
    // gravity still points down.
    ExpectTheRestStillWorks();
}

TEST_F(BadInputTest, BadJointSettingsAreLoggedAndLeftOut) {
    GameObject* a = Crate("A", {0, 0}, {1, 1});
    auto* hinge = a->AddComponent<HingeJoint2D>();
    // Switched off so that the NaN written on the next line is the anchor the joint works with.
    hinge->autoConfigureConnectedAnchor = false;
    hinge->connectedAnchor = {kNaN, 0};
    GameObject* loose = Object("Loose", {3, 0});
    loose->AddComponent<WheelJoint2D>();  // no body on its object
    GameObject* b = Crate("B", {6, 0}, {1, 1});
    auto* self = b->AddComponent<HingeJoint2D>();
    self->connectedBody = b->GetComponent<Rigidbody2D>();
    // The joint fields above are written directly, and the errors are looked for after stepping.
    // Three steps rather than one show that a joint that cannot be built does not log again on
    // each step: three joints, three errors.
    Step(3);
    EXPECT_FALSE(hinge->isBuilt());
    EXPECT_TRUE(log.Contains("HingeJoint2D on 'A': an anchor is not a finite number", LogLevel::Error));
    EXPECT_TRUE(log.Contains("WheelJoint2D on 'Loose' needs a Rigidbody2D", LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << "the missing body is reported once";
    EXPECT_TRUE(log.Contains("HingeJoint2D on 'B' is connected to its own body", LogLevel::Error));

    auto* wheel = b->AddComponent<WheelJoint2D>();
    wheel->SetMotor({kNaN, 10});
    wheel->SetSuspension({0.7f, -2, 90});
    // Reversed limits are repaired rather than refused: 40..-40 becomes -40..40, which is why min
    // reads -40 below.
    self->SetLimits({40, -40});
    EXPECT_TRUE(log.Contains("motor (nan, 10) is not usable", LogLevel::Error));
    EXPECT_TRUE(log.Contains("suspension (0.7, -2, 90) is not usable", LogLevel::Error));
    EXPECT_TRUE(log.Contains("limits 40..-40 run backwards; swapped", LogLevel::Error));
    EXPECT_EQ(self->limits.min, -40);
    ExpectTheRestStillWorks();
}

TEST_F(BadInputTest, UnusableMaterialsAndDensitiesAreLoggedAndReplaced) {
    // Nothing steps until ExpectTheRestStillWorks has made its ground, so this ball lands there
    // too. The ground spans x from -5 to 5, and x = 3 keeps it clear of the good ball at 0.
    GameObject* ball = Object("Ball", {3, -17});
    ball->SetActive(false);  // fields set before the components wake, as a document does
    Body(ball);
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->density = kNaN;
    circle->sharedMaterial = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{"Tar", -1, 0});
    ball->SetActive(true);
    EXPECT_TRUE(log.Contains("CircleCollider2D on 'Ball': density nan is not usable", LogLevel::Error));
    EXPECT_TRUE(log.Contains("material 'Tar' has friction -1", LogLevel::Error));
    // Bad geometry leaves a collider without a shape, but a bad density or friction is replaced by
    // a usable value and the shape is still made.
    EXPECT_EQ(circle->shapeCount(), 1);
    ExpectTheRestStillWorks();
    EXPECT_NEAR(ball->transform().position().y, -19, 0.02f) << "it lands like a ball with the defaults";
}

}  // namespace
}  // namespace physics_test

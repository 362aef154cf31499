/*
 * Runs wheel and hinge joints in a live world and compares the motion with values worked out by
 * hand. The wheel tests take a car from MakeCar and make its body static, so that what moves is
 * the wheels; the hinge tests pin a single body to a world point or to another body. Joint fields
 * are assigned directly before the first step, while changes to a joint that has already run go
 * through its setters.
 */
#include "engine/physics/HingeJoint2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, ANegativeMotorSpeedTurnsAWheelClockwise) {
    TestCar car = MakeCar({0, 5});
    car.rb->SetBodyType(RigidbodyType2D::Static);  // lifted: the wheels spin freely
    StepSeconds(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(car.wheel[i]->angularVelocity(), -400, 1) << i;
        EXPECT_NEAR(car.joint[i]->jointSpeed(), -400, 1) << i;
    }
    // Only the first joint gets a new motor: 200 degrees per second the other way, with torque
    // 100. A wheel of mass 1 and radius 0.35 has an inertia of about 0.06, so half a second is
    // ample to reverse it.
    car.joint[0]->SetMotor({200, 100});
    StepSeconds(0.5);
    EXPECT_NEAR(car.wheel[0]->angularVelocity(), 200, 1);
}

// A wheel hanging from a fixed body sags by g / (2 pi f)^2 whatever its mass: the spring is set from the
// masses, so it must be reset when they change.
TEST_F(JointTest, TheSuspensionSpringFollowsFrequencyAndMasses) {
    world().SetGravity({0, -10});
    CarSpec setup;
    setup.motorSpeed = 0;
    TestCar car = MakeCar({0, 5}, setup);
    car.rb->SetBodyType(RigidbodyType2D::Static);
    // The 4 is the frequency in CarSpec's default suspension and must change with it. It gives
    // omega of about 25.1 and a sag of 10 / 632, about 0.016.
    const float omega = 2 * Mathf::PI * 4;
    const float sag = 10 / (omega * omega);
    StepSeconds(2);
    // The suspension axis points up, at 90 degrees, so a wheel hanging below its anchor reads as a
    // negative translation.
    EXPECT_NEAR(car.joint[0]->jointTranslation(), -sag, 0.1f * sag);
    // With the stiffness left as it was for mass 1, a wheel of mass 4 would sag four times as far,
    // about 0.063, well outside the tolerance.
    car.wheel[0]->SetMass(4);
    StepSeconds(2);
    EXPECT_NEAR(car.joint[0]->jointTranslation(), -sag, 0.1f * sag);
    car.joint[0]->SetSuspension({0.7f, 0, 90});  // no frequency: a rigid axle
    StepSeconds(1);
    EXPECT_NEAR(car.joint[0]->jointTranslation(), 0, 0.002f);
}

TEST_F(JointTest, AHingeToTheWorldSwingsAboutItsAnchorWithinItsLimits) {
    GameObject* bob = Ball("Bob", {1, 0}, 0.25f);
    auto* hinge = bob->AddComponent<HingeJoint2D>();
    hinge->anchor = {-1, 0};  // the world point (0, 0)
    StepSeconds(0.6);
    // The hinge is at the origin, so the ball's distance from it is the arm length, and 1 means
    // the joint held through the swing.
    EXPECT_NEAR(bob->transform().position().xy().Magnitude(), 1, 0.01f);
    EXPECT_LT(bob->transform().position().y, -0.7f);
    EXPECT_NEAR(hinge->connectedAnchor.x, 0, 1e-5f);

    auto* rb = bob->GetComponent<Rigidbody2D>();
    // Pose and velocities are put back before the limits go on, because the joint's angle counts
    // from the pose it was hinged in. Then -30 degrees on an arm of 1 puts the bob at y = sin(-30)
    // = -0.5.
    rb->SetPosition({1, 0});  // back to the pose it was hinged in
    rb->SetRotation(0);
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    hinge->SetLimits({-30, 30});
    hinge->SetUseLimits(true);
    StepSeconds(1.5);
    EXPECT_NEAR(hinge->jointAngle(), -30, 1);
    EXPECT_NEAR(bob->transform().position().y, -0.5f, 0.02f);
}

TEST_F(JointTest, AHingeWithItsOwnConnectedAnchorPullsToItAndItsMotorTurns) {
    world().SetGravity({0, 0});
    GameObject* box = Crate("Box", {0, 0}, {1, 1});
    box->GetComponent<Rigidbody2D>()->SetAngularDrag(0);
    auto* hinge = box->AddComponent<HingeJoint2D>();
    // With this off the given point is kept, not worked out from the present pose, so the box has
    // to be drawn two units to the right.
    hinge->autoConfigureConnectedAnchor = false;
    hinge->connectedAnchor = {2, 0};
    hinge->useMotor = true;
    hinge->motor = {90, 1000};
    StepSeconds(2);
    EXPECT_NEAR(box->transform().position().x, 2, 0.01f);
    EXPECT_NEAR(hinge->jointSpeed(), 90, 0.5f);
    EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->angularVelocity(), 90, 0.5f);
}

TEST_F(JointTest, AJointSwitchedOffLetsGoAndIsRemadeWhenSwitchedOn) {
    GameObject* post = Crate("Post", {0, 0}, {1, 1}, RigidbodyType2D::Static);
    GameObject* sign = Crate("Sign", {0, -1}, {1, 1});
    auto* hinge = sign->AddComponent<HingeJoint2D>();
    hinge->connectedBody = post->GetComponent<Rigidbody2D>();
    // The sign's centre is at y = -1, so this anchor is the world point (0, -0.5), where the
    // post's lower edge meets the sign's upper one.
    hinge->anchor = {0, 0.5f};
    StepSeconds(1);
    EXPECT_TRUE(hinge->isBuilt());
    EXPECT_NEAR(sign->transform().position().y, -1, 0.01f);
    hinge->SetEnabled(false);
    // Read with no step in between: switching off takes the joint out at once.
    EXPECT_FALSE(hinge->isBuilt());
    StepSeconds(0.5);
    float dropped = sign->transform().position().y;
    EXPECT_LT(dropped, -1.5f);
    // The connected anchor has to be worked out anew here; with the old one the sign would be
    // pulled back up to -1.
    hinge->SetEnabled(true);  // holds it where it is now
    StepSeconds(1);
    EXPECT_TRUE(hinge->isBuilt());
    EXPECT_NEAR(sign->transform().position().y, dropped, 0.05f);

    DestroyImmediate(post);  // its connected body gone: it idles and the sign falls
    StepSeconds(0.5);
    EXPECT_FALSE(hinge->isBuilt());
    EXPECT_LT(sign->transform().position().y, dropped - 0.5f);
}

}  // namespace
}  // namespace physics_test

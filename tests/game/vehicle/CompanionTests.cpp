// The car's small companions: the anti-roll bar and its feature switch, the exhaust, the tank's wheels and
// the self-contained wheel parts.
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicle/AntiRollBar.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/ContactTrigger.h"
#include "game/vehicle/ExhaustController.h"
#include "game/vehicle/TankWheelController.h"
#include "game/vehicle/Wheel.h"
#include "tests/game/vehicle/VehicleTest.h"

#include <gtest/gtest.h>

namespace vehicle_test {
namespace {

// Tries the parts that ride along with a car: the anti-roll bar, the exhaust, the tank's wheel,
// and a cart put together by hand from Car and Wheel. The road from x = -20 to 100 is laid before
// each test, and the tests then make a car, step a few frames and read the part's effect on
// bodies, joints or particles. The test that compares tilt replaces the engine in each round,
// which loses that road, so it lays its own.
class CompanionTest : public VehicleTest {
protected:
    void SetUp() override { Ground({{-20, 0}, {100, 0}}); }
};

TEST_F(CompanionTest, TheAntiRollBarGoesWhenTheSettingsSwitchItOff) {
    CarController* kept = MakeCar("Mini");
    EXPECT_NE(kept->GetComponent<AntiRollBar>(), nullptr);
    GameManager::Instance()->firebaseSettings.EnableFeatureInfo.EnableAntiRollBar = false;
    // Made at x = 10 so that it does not overlap the first car, which was built while the switch
    // was still on and keeps its bar.
    CarController* bare = MakeCar("Mini", {10, 1.2f, 0});
    EXPECT_EQ(bare->GetComponent<AntiRollBar>(), nullptr);
}

TEST_F(CompanionTest, TheBarMovesTheCentreOfMassBetweenTheWheelsAndBack) {
    CarController* car = MakeCar("Mini");
    auto* bar = car->GetComponent<AntiRollBar>();
    bar->EnableBar();
    Step(2);
    // The middle between the two wheels as they were when the car was made, in the body's own
    // space, which is also the space of centerOfMass.
    Vector2 between = (car->frontWheelInitialPos.xy() + car->backWheelInitialPos.xy()) * 0.5f;
    EXPECT_TRUE(bar->isEnabled);
    EXPECT_NEAR(car->carRigidbody->centerOfMass().x, between.x, 1e-4f);
    EXPECT_NEAR(car->carRigidbody->centerOfMass().y, between.y, 1e-4f);
    EXPECT_TRUE(log.Contains("rgBody.centerOfMass : "));
    bar->DisableBar();
    Step(2);
    EXPECT_FALSE(bar->isEnabled);
    EXPECT_EQ(car->carRigidbody->centerOfMass(), Vector2{});
}

// One wheel over the edge of a drop: the bar pushes up at the side that falls, so the body tips less.
TEST_F(CompanionTest, TheBarHoldsUpTheSideThatDrops) {
    float tilt[2];
    for (bool enabled : {false, true}) {
        // The old engine is destroyed before the new one is built. With the assignment alone, the
        // new one would be constructed while the old still existed.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        Restart();
        // Level up to x = 0.2, then a drop of 5. A car at -0.3 has its front wheel beyond the edge
        // and its back wheel on the road.
        Ground({{-20, 0}, {0.2f, 0}, {0.2f, -5}, {30, -5}});
        CarController* car = MakeCar("Mini", {-0.3f, 0.6f, 0});
        car->StopCarPhysics();
        car->GetComponent<AntiRollBar>()->isEnabled = enabled;
        // Made dynamic directly and not through ResumeCarPhysics, which would also start the motor
        // ramp and mix its torque into the tilt being compared.
        for (auto& body : car->rigidBodyList) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        car->carRigidbody->SetVelocity({2, 0});
        Step(20);
        // The flag doubles as the index: 0 holds the tilt without the bar, 1 the tilt with it. The
        // absolute value leaves out the direction of tipping.
        tilt[enabled] = std::fabs(car->carRigidbody->rotation());
    }
    EXPECT_LT(tilt[1], tilt[0]);
}

TEST_F(CompanionTest, TheExhaustPuffsAsOftenAsTheCarIsPowerful) {
    CarController* car = MakeCar("Army");
    Step();
    auto* smoke = car->GetComponentInChildren<ExhaustController>()->GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(smoke->emissionRate, float(car->carInfo.Power));
}

TEST_F(CompanionTest, TankWheelsTurnClockwiseOnceEveryHalfSecond) {
    CarController* tank = MakeCar("Tank");
    auto* wheel = tank->GetComponentInChildren<TankWheelController>();
    ASSERT_NE(wheel, nullptr);
    float start = wheel->transform().localRotation();
    Step(15);  // a quarter second
    // A turn in half a second is 12 degrees a frame, so 15 frames make 180, and the tolerance of 6
    // is half a frame. Adding 720 keeps the argument positive, because fmod takes the sign of its
    // first operand: from 0 to -180 gives 900, which leaves 180.
    EXPECT_NEAR(std::fmod(start - wheel->transform().localRotation() + 720, 360), 180, 6);
}

// A body with a marker for its centre and a wheel that hangs itself on it and turns while a key is held
// and it stands on the road.
TEST_F(CompanionTest, SimpleWheelPartsBuildTheirJointAndTurnOnTheRoad) {
    GameObject* body = GameObject::Create("Cart");
    body->transform().SetPosition({0, 1, 0});
    auto* rb = body->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(3);
    body->AddComponent<engine::BoxCollider2D>();
    GameObject* marker = GameObject::Create("Centre");
    marker->transform().SetParent(&body->transform(), false);
    marker->transform().SetLocalPosition({0, -0.3f, 0});
    body->AddComponent<Car>()->center_of_mass = marker;
    GameObject* wheelObject = GameObject::Create("Wheel");
    wheelObject->transform().SetParent(&body->transform(), false);
    wheelObject->transform().SetLocalPosition({0, -0.6f, 0});
    wheelObject->AddComponent<engine::Rigidbody2D>();
    wheelObject->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    auto* wheel = wheelObject->AddComponent<Wheel>();
    engine::Engine::Current().Find("Ground")->tag = Wheel::kRoadTag;  // these parts look for "road"
    Step(2);
    // The marker's local offset has become the body's centre of mass.
    EXPECT_NEAR(rb->centerOfMass().y, -0.3f, 1e-4f);
    ASSERT_NE(wheel->joint.Get(), nullptr);
    EXPECT_EQ(wheel->joint->connectedBody.Get(), wheelObject->GetComponent<engine::Rigidbody2D>());
    EXPECT_FLOAT_EQ(wheel->joint->suspension.angle, 90);
    ASSERT_NE(wheel->contactTrigger.Get(), nullptr);
    // A tenth larger than the wheel's 0.4, so the trigger already overlaps the road while the
    // wheel only rests on it.
    EXPECT_FLOAT_EQ(wheel->contactTrigger->GetComponent<engine::CircleCollider2D>()->radius, 0.44f);
    StepSeconds(1);
    EXPECT_TRUE(wheel->contactTrigger->contact) << "standing on the road";
    // No key-up follows, so the key counts as held for the whole second below.
    engine::InputModule::Get().Push(engine::InputEvent::Key(engine::InputEvent::Kind::KeyDown, engine::KeyCode::Right));
    StepSeconds(1);
    EXPECT_LT(wheelObject->GetComponent<engine::Rigidbody2D>()->angularVelocity(), -100) << "turning clockwise";
}

}  // namespace
}  // namespace vehicle_test

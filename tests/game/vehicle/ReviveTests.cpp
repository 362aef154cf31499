// After a watched video the car goes on from the nearest revive point ahead with three quarters of a tank;
// the tank shoves rocks aside instead of crashing on them.
#include "engine/physics/CircleCollider2D.h"
#include "engine/pool/Pools.h"
#include "game/vehicle/CarFlipController.h"
#include "tests/game/vehicle/VehicleTest.h"

#include <gtest/gtest.h>

namespace vehicle_test {
namespace {

class ReviveTest : public VehicleTest {
protected:
    // Runs after the base constructor has readied the engine, so the road lands in the engine the
    // test uses.
    void SetUp() override { Ground({{-20, 0}, {300, 0}}); }
    // A revive marker: an edge line whose points are the places a car may come back at.
    static void RevivePoint(Vector2 at, std::vector<Vector2> points) {
        GameObject* go = GameObject::Create("RevivePoint");
        go->tag = VelmoraConstants::TAG_REVIVE_POINT;
        go->transform().SetPosition(at);
        auto* edge = go->AddComponent<engine::EdgeCollider2D>();
        edge->SetIsTrigger(true);
        edge->SetPoints(points);
    }
    // Turns the car upside down and lifts it 2 units so that it drops on its roof, then waits up
    // to 3 s for it to go inactive. The outcome of the wait is not returned, so a test that
    // depends on the crash must check isActive itself. The four extra frames let the crash play
    // out before the test goes on.
    void Crash(CarController* car) {
        car->carRigidbody->SetRotation(180);
        car->carRigidbody->SetPosition(car->carRigidbody->position() + Vector2{0, 2});
        StepUntil([car] { return !car->isActive; }, 3);
        Step(4);
    }
};

TEST_F(ReviveTest, ComesBackAtTheNearestPointAheadWithThreeQuartersOfATank) {
    CarController* car = MakeCar("Mini");
    StepSeconds(4);
    float crashedAt = car->transform().position().x;
    // This marker sits at the origin, so its points are world positions; the next one stands at
    // its own place and its points are offsets from there. The winner must therefore be picked by
    // point, not by marker.
    RevivePoint({0, 0}, {{crashedAt - 3, 3}, {crashedAt + 30, 3}});  // one behind, one far ahead
    RevivePoint({crashedAt + 8, 3}, {{0, 0}, {0, 1}});                // the nearest ahead: (x + 8, 3)
    Crash(car);
    ASSERT_FALSE(car->isActive);
    // An empty tank makes the fuel read below exactly what the revive adds.
    SetFuel(0);
    car->Revive();
    EXPECT_TRUE(car->isActive);
    Step(4);
    EXPECT_NEAR(car->transform().position().x, crashedAt + 8, 0.2f);
    // Three quarters of 25 is 18.75, rounded down to 18.
    EXPECT_EQ(Fuel(), 18) << "floor(0.75 x 25)";
    EXPECT_TRUE(car->isRevived);
    EXPECT_TRUE(car->frontWheel->enabled());
    EXPECT_TRUE(car->carCollider->enabled());
    EXPECT_TRUE(car->GetComponent<CarFlipController>()->isEnabled);
    StepSeconds(3);
    EXPECT_GT(car->transform().position().x, crashedAt + 12) << "driving on";
    // A car that came back but sank to the road line or fell through it would fail here.
    EXPECT_GT(car->transform().position().y, 0.2f);
}

TEST_F(ReviveTest, TheReviveFuelIsCappedByTheTank) {
    CarController* car = MakeCar("Mini");
    StepSeconds(1);
    Crash(car);
    // 20 in the tank plus the revive's 18 would be 38, so the reading must stop at the capacity of
    // 25.
    SetFuel(20);
    car->Revive();
    Step(4);
    EXPECT_EQ(Fuel(), car->carInfo.FuelCapacity);
}

TEST_F(ReviveTest, WithNoPointAheadTheCarComesBackWhereItStands) {
    CarController* car = MakeCar("Mini");
    StepSeconds(3);
    // Both points lie at or behind the start, so after three seconds of driving neither is ahead.
    RevivePoint({0, 0}, {{-10, 2}, {0, 2}});
    Crash(car);
    // Taken after the crash, since the car is expected back where the wreck lies, not where it was
    // hit.
    Vector3 at = car->transform().position();
    car->Revive();
    Step(4);
    EXPECT_NEAR(car->transform().position().x, at.x, 0.05f);
}

TEST_F(ReviveTest, ASecondCrashAfterARevivEndsTheDrive) {
    CarController* car = MakeCar("Mini");
    StepSeconds(2);
    Crash(car);
    car->Revive();
    Step(4);
    // Shows that the first revive worked; otherwise the second crash would prove nothing.
    ASSERT_TRUE(car->isActive);
    Crash(car);
    EXPECT_FALSE(car->isActive);
    car->ResetCar();
    EXPECT_FALSE(car->isRevived) << "a restart clears the mark";
}

// A crash ends the drive either way, so the rule shows in the offer itself.
TEST_F(ReviveTest, TheContinueOfferIsMadeOncePerDrive) {
    CarController* car = MakeCar("Mini");
    const int needed = GameManager::Instance()->firebaseSettings.WatchForReward.Distance;
    // Drives past the required distance with 1 to spare, so that the refusal on the next line can
    // only come from the missing video.
    ASSERT_TRUE(StepUntil([&] { return car->GetDistance() > float(needed) + 1; }, 30));
    EXPECT_FALSE(car->ShouldOfferContinue(false)) << "no video, no offer";
    EXPECT_TRUE(car->ShouldOfferContinue(true));
    Crash(car);
    car->Revive();
    Step(4);
    ASSERT_TRUE(car->isActive);
    EXPECT_FALSE(car->ShouldOfferContinue(true)) << "this drive has had its revive";
}

TEST_F(ReviveTest, TheTankPushesRocksBackToTheirPoolOtherCarsCrashOnThem) {
    GameObject* rockTemplate = GameObject::Create("Rock");
    rockTemplate->tag = VelmoraConstants::TAG_OBSTACLE;
    rockTemplate->AddComponent<engine::CircleCollider2D>();
    // The template stays inactive so that only the rocks spawned from the pool are live.
    rockTemplate->SetActive(false);
    engine::PoolSettings settings;
    settings.original = rockTemplate;
    engine::Pools::Get().Create(VelmoraConstants::POOL_ROCK_GRAY, settings);
    for (const char* name : {"Tank", "Mini"}) {
        CarController* car = MakeCar(name, {0, 2, 0});
        // The rock spawns far from the car at (50, 50), so physics cannot bring them together and
        // the direct call below is the only contact.
        GameObject* rock = engine::Pools::Get().Spawn(VelmoraConstants::POOL_ROCK_GRAY, nullptr, {50, 50, 0});
        ASSERT_NE(rock, nullptr);
        car->OnTriggerEnter2D(*rock->GetComponent<engine::CircleCollider2D>());
        bool tank = std::string(name) == "Tank";
        EXPECT_EQ(car->isActive, tank) << name;
        // The two results are opposites: the Tank stays active and its rock is deactivated, while
        // the Mini goes inactive and its rock stays out.
        EXPECT_EQ(rock->activeInHierarchy(), !tank) << name << ": back in the pool";
        // Removes this car at once so that the next one starts alone.
        engine::DestroyImmediate(car->gameObject());
    }
}

}  // namespace
}  // namespace vehicle_test

// Fuel burns by time and by distance, pauses with the game and keeps its distance across a restart.
#include "engine/core/Time.h"
#include "game/vehicle/CarFuelController.h"
#include "tests/game/vehicle/VehicleTest.h"

#include <gtest/gtest.h>

namespace vehicle_test {
namespace {

// A bare object tagged "Car" that the test moves by hand: no physics, so travel is exactly what is set.
class FuelTest : public VehicleTest {
protected:
    CarFuelController* MakeBurner(int fuelConsumption, bool setCar = false) {
        carObject = GameObject::Create("Car");
        carObject->tag = VelmoraConstants::TAG_CAR;
        auto* burner = GameObject::Create("Burner")->AddComponent<CarFuelController>();
        burner->fuelConsumption = fuelConsumption;
        if (setCar) burner->car = carObject;
        SetFuel(25);
        Step();  // started
        return burner;
    }
    // Moves the car `perFrame` to the right each frame.
    void Drive(float perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            carObject->transform().Translate({perFrame, 0, 0});
            Step();
        }
    }
    GameObject* carObject = nullptr;
};

TEST_F(FuelTest, StandingStillCostsOneUnitEveryFiveSecondsAndNothingByDistance) {
    CarFuelController* burner = MakeBurner(20);
    StepSeconds(4.9);
    EXPECT_EQ(Fuel(), 25);
    StepSeconds(0.2);
    EXPECT_EQ(Fuel(), 24);
    StepSeconds(10);
    EXPECT_EQ(Fuel(), 22);
    EXPECT_EQ(burner->cummulativeDist, 0);
    EXPECT_EQ(burner->car.Get(), carObject) << "found by its tag";
}

// 100 units in 10 s at 20 per unit: each unit needs a little more than 20, so 4 by distance, and 2 by time.
TEST_F(FuelTest, DrivingBurnsByDistanceAndByTimeTogether) {
    MakeBurner(20, true);
    Drive(100.0f / 600.0f, 600);
    EXPECT_EQ(Fuel(), 25 - 4 - 2);
}

TEST_F(FuelTest, WithNoConsumptionDistanceEveryMovingFrameCostsAUnit) {
    CarFuelController* burner = MakeBurner(0, true);
    Drive(0.01f, 10);
    EXPECT_EQ(Fuel(), 15);
    Step(30);
    EXPECT_EQ(Fuel(), 15) << "standing: nothing until the five seconds are up";
    EXPECT_EQ(burner->cummulativeDist, 0);
}

TEST_F(FuelTest, AJumpCostsOneUnitAtMost) {
    MakeBurner(20, true);
    carObject->transform().Translate({500, 0, 0});  // a revive to a far point
    Step();
    EXPECT_EQ(Fuel(), 24);
}

TEST_F(FuelTest, StoppingKeepsTheDistanceAndRestartingBeginsTheFiveSecondsAfresh) {
    CarFuelController* burner = MakeBurner(20, true);
    Drive(0.25f, 60);  // 15 units
    StepSeconds(3);
    burner->StopFuelController();
    EXPECT_FALSE(burner->IsRunning());
    StepSeconds(10);
    EXPECT_EQ(Fuel(), 25) << "nothing burns while stopped";
    burner->RestartFuelController();
    EXPECT_NEAR(burner->cummulativeDist, 15, 1e-3f);
    Drive(0.25f, 24);  // 6 more: past 20
    EXPECT_EQ(Fuel(), 24);
    StepSeconds(4.4);
    EXPECT_EQ(Fuel(), 24) << "the wait began afresh at the restart";
    StepSeconds(0.3);
    EXPECT_EQ(Fuel(), 23);
}

TEST_F(FuelTest, TheTimeBurnerHoldsStillWhileTheGameIsPaused) {
    MakeBurner(20, true);
    engine::Time::SetTimeScale(0);
    StepSeconds(12);
    EXPECT_EQ(Fuel(), 25);
    engine::Time::SetTimeScale(1);
    StepSeconds(5.1);
    EXPECT_EQ(Fuel(), 24);
}

TEST_F(FuelTest, AnEmptyTankStaysEmpty) {
    MakeBurner(0, true);
    SetFuel(1);
    Drive(0.1f, 5);
    EXPECT_EQ(Fuel(), 0);
}

}  // namespace
}  // namespace vehicle_test

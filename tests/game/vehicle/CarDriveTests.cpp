// The car on a road: preparation from the settings, the motor ramps, crashing on the roof, an empty tank.
#include "game/core/settings/LevelInfo.h"
#include "game/drawing/LineDrawController.h"
#include "game/level/InventoryItemController.h"
#include "game/vehicle/CarFuelController.h"
#include "tests/game/vehicle/VehicleTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

namespace vehicle_test {
namespace {

// Puts a car on a flat road from x = -20 to 200 and compares its controller, joints and bodies
// with the settings before, during and after a drive. The tests share one pattern: MakeCar builds
// the car, the Step calls advance the simulation, and the controller's public fields are read
// back. Frames run at 60 a second, so waits given in frames and in seconds can be compared
// directly. The settings, selected level, map type and inventory live in singletons that the car
// reads too, so a test sets them before the step they are meant to influence.
class CarDriveTest : public VehicleTest {
protected:
    void SetUp() override { Ground({{-20, 0}, {200, 0}}); }
    // Reads the speed the motor is told to hold, not how fast the wheel really turns, so a ramp
    // can be compared exactly whatever the road does to the wheel.
    static float Speed(engine::WheelJoint2D* joint) { return joint->motor.motorSpeed; }
};

TEST_F(CarDriveTest, StartsPreparedFromItsSettingsWithAFullTankAndDrivesRight) {
    CarController* car = MakeCar("Mini");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << Errors();
    EXPECT_EQ(car->carInfo.PrefabName, "Mini");
    EXPECT_TRUE(car->isActive);
    EXPECT_FLOAT_EQ(car->carRigidbody->mass, car->carInfo.Mass);
    const CarWheelInfo* front = car->carInfo.GetWheel(CarWheelType::Front);
    EXPECT_FLOAT_EQ(car->frontWheelRigidody->mass, front->Mass);
    EXPECT_FLOAT_EQ(car->frontWheel->suspension.frequency, front->SuspensionInfo.Frequency);
    EXPECT_FLOAT_EQ(car->frontWheel->motor.maxMotorTorque, float(front->MotorInfo.MotorForce));
    EXPECT_EQ(Fuel(), car->carInfo.FuelCapacity);
    EXPECT_EQ(InventoryManager::Instance()->GetIntentoryItem(InventoryItemType::Fuel)->MaxValue(), car->carInfo.FuelCapacity);
    ASSERT_NE(car->fuelController.Get(), nullptr);
    EXPECT_EQ(car->fuelController->fuelConsumption, car->carInfo.FuelConsumption);
    ASSERT_EQ(car->rigidBodyList.size(), 3u);
    EXPECT_EQ(car->rigidBodyList[0], car->frontWheelRigidody);

    StepSeconds(5);
    EXPECT_GT(car->GetDistance(), 10.0f);
    EXPECT_TRUE(car->isActive);
    // The road's surface is at y = 0, so a car that had sunk into it or dropped through would be
    // lower than 0.2.
    EXPECT_GT(car->transform().position().y, 0.2f) << "on the road, not through it";
}

// S / (k x 60) per frame from 0: the configured speed is reached in the 90th frame (300th on Mars) and
// not before.
TEST_F(CarDriveTest, MotorsRampToFullSpeedInOneAndAHalfSecondsOrFiveOnMars) {
    struct Case {
        MapType map;
        int frames;
    };
    for (Case c : {Case{MapType::Endless, 90}, Case{MapType::Earth, 90}, Case{MapType::Mars, 300}}) {
        // Set before the car is made, so that the ramp of the start and the measured one both run
        // under this map.
        GameManager::Instance()->mapType = c.map;
        CarController* car = MakeCar("Mini");
        const float target = float(car->carInfo.GetWheel(CarWheelType::Front)->MotorInfo.MotorSpeed);
        // Six seconds are 360 frames, more than even the 300 of the ramp on Mars.
        StepSeconds(6);  // the ramp of the start is over
        car->StopCarPhysics();
        Step();
        car->ResumeCarPhysics(true);
        EXPECT_EQ(Speed(car->frontWheel.Get()), 0) << "a ramp starts from standing";
        EXPECT_TRUE(car->frontWheel->useMotor);
        // One frame short of the full ramp. On Earth the speed is then 89/90 of the target, on
        // Mars 299/300, so it is already negative but not yet equal.
        Step(c.frames - 1);
        EXPECT_NE(Speed(car->frontWheel.Get()), target) << int(c.map);
        EXPECT_LT(Speed(car->frontWheel.Get()), 0) << "driving speeds are negative";
        Step();
        // Compared exactly and not with a tolerance: the last frame has to land on the configured
        // value, although adding up ninety or three hundred rounded steps could miss it slightly.
        EXPECT_EQ(Speed(car->frontWheel.Get()), target) << int(c.map);
        EXPECT_EQ(Speed(car->backWheel.Get()), float(car->carInfo.GetWheel(CarWheelType::Back)->MotorInfo.MotorSpeed));
        EXPECT_FALSE(car->frontWheelRoutine) << "the ramp is over";
        // The next case makes its car at the same default place, so this one has to be gone first.
        engine::DestroyImmediate(car->gameObject());
    }
}

TEST_F(CarDriveTest, EveryCarReachesItsExactSpeedInNinetyFrames) {
    for (const CarInfo& info : GameManager::Instance()->firebaseSettings.CarInfoList) {
        CarController* car = MakeCar(info.PrefabName);
        ASSERT_NE(car, nullptr) << info.PrefabName;
        // A hundred frames outlast the ninety of the start's own ramp, so the ramp measured below
        // is the one begun by ResumeCarPhysics.
        Step(100);
        car->StopCarPhysics();
        car->ResumeCarPhysics(true);
        // The check at 89 frames and the one a frame later together pin the length; the second
        // alone would also accept a shorter ramp.
        Step(89);
        EXPECT_NE(Speed(car->backWheel.Get()), float(info.GetWheel(CarWheelType::Back)->MotorInfo.MotorSpeed)) << info.PrefabName;
        Step();
        EXPECT_EQ(Speed(car->backWheel.Get()), float(info.GetWheel(CarWheelType::Back)->MotorInfo.MotorSpeed)) << info.PrefabName;
        EXPECT_EQ(Speed(car->frontWheel.Get()), float(info.GetWheel(CarWheelType::Front)->MotorInfo.MotorSpeed)) << info.PrefabName;
        engine::DestroyImmediate(car->gameObject());
    }
}

TEST_F(CarDriveTest, LandingOnTheRoofEndsTheDrive) {
    CarController* car = MakeCar("Mini", {0, 3, 0});
    // Turned over before the first step, so the car falls the whole way upside down and its roof
    // meets the road first.
    car->carRigidbody->SetRotation(180);
    ASSERT_TRUE(car->isActive);
    ASSERT_TRUE(StepUntil([car] { return !car->isActive; }, 3)) << "the roof touched the road";
    Step(4);  // the freeze takes three ends of frames
    EXPECT_FALSE(car->frontWheel->useMotor);
    EXPECT_FALSE(car->frontWheel->enabled()) << "frozen: the joints are off";
    EXPECT_FALSE(car->carCollider->enabled());
    EXPECT_FALSE(car->fuelController->IsRunning());
    for (const auto& body : car->rigidBodyList) EXPECT_EQ(body->velocity(), Vector2{});
    // Read only after the freeze. Standing still costs a unit every five seconds, so a burner left
    // running would show within the six seconds that follow.
    int fuel = Fuel();
    StepSeconds(6);
    EXPECT_EQ(Fuel(), fuel) << "no fuel burns once the drive is over";
    car->GameOverForTargetType(LevelFailReason::Time, 3, false);
    EXPECT_FALSE(car->isActive) << "a second cause is ignored";
}

TEST_F(CarDriveTest, AnEmptyTankStopsTheMotorsAndEndsTheDriveThreeSecondsLater) {
    CarController* car = MakeCar("Mini");
    StepSeconds(2);
    SetFuel(0);
    // No step lies between emptying the tank and this check: the motors go off within the
    // inventory change itself, not in a later frame.
    EXPECT_FALSE(car->frontWheel->useMotor);
    EXPECT_TRUE(car->fuelIsOverCoroutine);
    // 2.9 seconds and then 0.2 more bracket the three-second grace: the drive still runs at 2.9
    // and is over by 3.1.
    StepSeconds(2.9);
    EXPECT_TRUE(car->isActive);
    StepSeconds(0.2);
    EXPECT_FALSE(car->isActive);
}

// The can lies ahead on the road; the car rolls into it after the tank ran dry.
TEST_F(CarDriveTest, AFuelCanWithinThreeSecondsOfAnEmptyTankKeepsTheDriveGoing) {
    CarController* car = MakeCar("Mini");
    StepSeconds(2);
    float x = car->transform().position().x;
    GameObject* can = GameObject::Create("FuelCan");
    can->transform().SetPosition({x + 4, 0.6f, 0});
    can->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    auto* pickup = can->AddComponent<InventoryItemController>();
    pickup->itemType = InventoryItemType::Fuel;
    pickup->itemValue = 10;
    SetFuel(0);
    ASSERT_FALSE(car->frontWheel->useMotor);
    // The limit of 2.5 seconds is below the three-second grace, so the can is reached while the
    // drive can still be kept.
    ASSERT_TRUE(StepUntil([] { return Fuel() > 0; }, 2.5)) << "the coasting car reached the can";
    EXPECT_TRUE(car->frontWheel->useMotor) << "motors back on at once";
    EXPECT_FALSE(car->fuelIsOverCoroutine);
    // Four seconds run past the point where the old countdown would have fired, so a countdown
    // that was only hidden and not stopped would end the drive here.
    StepSeconds(4);
    EXPECT_TRUE(car->isActive);
    EXPECT_GT(car->transform().position().x, x + 10) << "driving on";
}

TEST_F(CarDriveTest, SpendingCoinsDuringADriveLeavesItsCoinCountAlone) {
    CarController* car = MakeCar("Mini");
    Step(2);
    InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, 30);
    InventoryManager::Instance()->DecreaseInventoryItem(InventoryItemType::Coin, 20);
    // The counter takes in gains only: +30 and then -20 leaves 30, where a count of the net change
    // would give 10.
    EXPECT_EQ(car->GetCollectedCoins(), 30);
}

TEST_F(CarDriveTest, TheEndOfADriveSwitchesDrawingOff) {
    GameObject* lines = GameObject::Create("LineDrawController");
    lines->tag = VelmoraConstants::TAG_LINE_DRAW_CONTROLLER;
    auto* draw = lines->AddComponent<LineDrawController>();
    CarController* car = MakeCar("Mini");
    Step(2);
    // Switched on by hand just before the end, so the false below can only come from GameOver.
    draw->isEnabled = true;
    car->GameOver(false);
    EXPECT_FALSE(draw->isEnabled);
}

// Only an endless drive goes on to the endless result (here: its interstitial); a level ends by its targets.
TEST_F(CarDriveTest, ALostLevelEndsThroughTheLevelRouteNotTheEndlessResult) {
    GameManager* game = GameManager::Instance();
    game->firebaseSettings.AdInfo.AdShowMinValue = 0;
    LevelInfo level;
    level.levelId = 3;
    for (bool inLevel : {true, false}) {
        SCOPED_TRACE(inLevel ? "level" : "endless");
        // The pointer refers to the local `level`, which has to outlive its use by the car; null
        // stands for an endless drive.
        game->selectedLevel = inLevel ? &level : nullptr;
        game->NextAdAt = 0;
        CarController* car = MakeCar("Mini");
        Step(2);
        car->GameOver(false);
        EXPECT_FALSE(car->isActive);
        // NextAdAt is the trace of the endless result. It was set to 0 above, so a value over 0
        // shows that the interstitial's route ran, and 0 that it did not.
        EXPECT_EQ(game->NextAdAt > 0, !inLevel);
        engine::DestroyImmediate(car->gameObject());
    }
    game->selectedLevel = nullptr;
}

// A won level plays its last second at half speed, then the drive ends as any other.
TEST_F(CarDriveTest, AWonLevelEndsInSlowMotion) {
    CarController* car = MakeCar("Mini");
    StepSeconds(1);
    car->GameOverForTargetType(LevelFailReason::Crash, 12, true);
    EXPECT_FALSE(car->isActive);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // StepSeconds counts unscaled time: 1.9 s at half speed is 0.95 s of game time, just short of
    // the one second. The 0.2 s after it bring the total to 1.05 s, and the normal speed returns.
    StepSeconds(1.9);  // one second of game time at half speed
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // The freeze begins only after the slow motion and is spread over several frames, so the
    // burner and collider are checked after these.
    Step(4);
    EXPECT_FALSE(car->fuelController->IsRunning());
    EXPECT_FALSE(car->carCollider->enabled());
}

TEST_F(CarDriveTest, ResetPutsTheCarBackAtItsStartReadyToDriveAgain) {
    CarController* car = MakeCar("Mini");
    Vector3 start = car->startPosition;
    StepSeconds(3);
    car->carRigidbody->SetRotation(180);  // crash it
    StepUntil([car] { return !car->isActive; }, 3);
    // Lets the freeze finish, so that ResetCar has joints, collider and burner to switch back on.
    Step(4);
    // A value other than 0, so that the zero after the reset proves something.
    car->coinCounter = 7;
    car->ResetCar();
    Step();
    EXPECT_NEAR(car->transform().position().x, start.x, 0.05f) << "the bodies came along";
    // The wheels are bodies of their own and do not simply follow the car's transform, so their
    // place is checked separately, as the start plus the wheel's offset.
    EXPECT_NEAR(car->frontWheelRigidody->position().x, start.x + car->frontWheelInitialPos.x, 0.05f);
    EXPECT_EQ(car->coinCounter, 0);
    EXPECT_FALSE(car->isRevived);
    EXPECT_TRUE(car->carCollider->enabled());
    EXPECT_TRUE(car->frontWheel->enabled());
    EXPECT_TRUE(car->fuelController->IsRunning());
    car->ResumeCarPhysics(true);
    StepSeconds(3);
    EXPECT_GT(car->GetDistance(), 5.0f);
    EXPECT_TRUE(car->isActive);
}

}  // namespace
}  // namespace vehicle_test

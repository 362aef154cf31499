// The driver in the cars: seated through the cars' slots, rebuilt whole, put back at rest, and let go of
// on a crash; and the drive's car wearing the paint chosen in the garage.
#include "engine/assets/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/garage/CharacterMarkers.h"
#include "game/garage/CharacterPartController.h"
#include "game/garage/RagdollController.h"
#include "game/garage/RagdollGenerator.h"
#include "game/level/StartRally.h"
#include "game/vehicle/CarController.h"
#include "tests/game/garage/GarageSceneTest.h"

#include <cmath>
#include <string>

using namespace velmora;

namespace {

// Seats real drivers in real car prefabs and checks how they are held, rebuilt, reset and
// released. The tests on parked cars start the managers, place a car without its driving part and
// step the engine until its generator has made a driver. The joints that tie the driver to the
// car's own body are the common measure: three when seated, none when limp. The drive tests select
// a car first and then load the game scene, so that the car and its driver come from the game's
// own set-up.
class RagdollTest : public velmora_test::GarageSceneTest {
protected:
    void StartCharacters() {
        StartCars();
        // On a timeout the ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(StepUntil([] { return CharacterManager::Instance()->IsReady(); }));
    }
    // A show car on flat ground, without its driving parts (as the garage shows it).
    engine::GameObject* ParkedCar(const std::string& prefabName) {
        engine::GameObject* ground = engine->CreateObject("Ground");
        ground->transform().SetPosition({0, -2, 0});
        ground->AddComponent<engine::BoxCollider2D>()->size = {20, 1};
        engine::GameObject* car = engine::Instantiate("Prefabs/Cars/" + prefabName);
        if (!car) return nullptr;
        // Removed at once, before the caller steps the engine, so that the car is never stepped
        // with its driving part.
        engine::DestroyImmediate(car->GetComponent<CarController>());
        car->GetComponent<engine::Rigidbody2D>()->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);  // the seat holds still
        return car;
    }
    // Null until the generator has built a driver, so callers step the engine before they use it.
    static RagdollController* Driver(engine::GameObject* car) {
        return car->GetComponent<RagdollGenerator>()->ragdoll.Get();
    }
    static int JointsOnTheCar(engine::GameObject* car) {
        int count = 0;
        auto* body = car->GetComponent<engine::Rigidbody2D>();
        // Joints between two body parts are connected to another part rather than to the car, so
        // they do not count; nor does a joint that is still there but disabled. There must be a
        // driver already.
        for (auto* joint : Driver(car)->GetComponentsInChildren<engine::Joint2D>())
            count += joint->connectedBody.Get() == body && joint->enabled();
        return count;
    }
};

TEST_F(RagdollTest, EveryCarSeatsItsDriverThroughItsSlots) {
    StartCharacters();
    for (const CarInfo& info : GameManager::Instance()->firebaseSettings.CarInfoList) {
        SCOPED_TRACE(info.PrefabName);
        engine::GameObject* car = ParkedCar(info.PrefabName);
        ASSERT_NE(car, nullptr);
        // Gives the driver time to be built and to settle in the seat before the head is measured.
        StepSeconds(1.5);
        RagdollController* driver = Driver(car);
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->partList.size(), CharacterManager::Instance()->GetActivePartList().size());
        EXPECT_EQ(driver->slotList.size(), 3u);
        EXPECT_EQ(JointsOnTheCar(car), 3) << "torso, hand and foot hold on to the car";
        // Sitting: the head stays above the seat and within the car's length.
        engine::Transform* seat = car->transform().Find("DriverSeat");
        engine::HingeJoint2D* neck = driver->GetCharacterPart(CharacterConnectionType::Neck);
        ASSERT_NE(neck, nullptr);
        // The neck joint's place stands for the head. With a seat at (0, 1) it must lie between x
        // -0.25 and 0.25, and between y 1.2 and 1.6.
        engine::Vector3 head = neck->transform().position(), at = seat->position();
        EXPECT_NEAR(head.x, at.x, 0.25f);
        EXPECT_GT(head.y, at.y + 0.2f);
        EXPECT_LT(head.y, at.y + 0.6f);
        // Gone before the next car is made at the same place, so that two cars never overlap.
        engine::DestroyImmediate(car);
    }
    // The last log entry is printed as a hint, whatever its level; the empty check keeps back()
    // off an empty list.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries().back().message);
}

TEST_F(RagdollTest, RebuildingTwiceLeavesOneCharacterUnderTheCar) {
    StartCharacters();
    engine::GameObject* car = ParkedCar("Mini");
    // Lets the first driver be made, so that both rebuilds below have one to replace.
    Step(2);
    auto* generator = car->GetComponent<RagdollGenerator>();
    generator->RegenerateCharacter();
    generator->RegenerateCharacter();
    Step();
    // The true takes in inactive objects as well, so an old driver that was only switched off
    // would be counted.
    EXPECT_EQ(car->GetComponentsInChildren<RagdollController>(true).size(), 1u);
    EXPECT_EQ(JointsOnTheCar(car), 3);
}

TEST_F(RagdollTest, TheRestPoseIsTheLastRebuildsAtRest) {
    StartCharacters();
    engine::GameObject* car = ParkedCar("Mini");
    Step(2);
    RagdollController* driver = Driver(car);
    // With no bodies both loops below would pass without checking anything.
    ASSERT_FALSE(driver->rigidBodyDict.empty());
    for (const auto& [name, ref] : driver->rigidBodyDict) ref->SetVelocity({3, 4});  // shake the driver about
    StepSeconds(0.5);
    // Switching off and on again is what puts the parts back: places from initialPosDict, no speed
    // and no constraints.
    driver->EnableRagdoll(false);
    driver->EnableRagdoll(true);
    for (const auto& [name, ref] : driver->rigidBodyDict) {
        SCOPED_TRACE(name);
        engine::Rigidbody2D* body = ref.Get();
        ASSERT_NE(body, nullptr);
        // Both maps use the same names; at() throws if a body has no stored place.
        engine::Vector3 at = body->transform().localPosition(), rest = driver->initialPosDict.at(name);
        EXPECT_NEAR(at.x, rest.x, 1e-4f);
        EXPECT_NEAR(at.y, rest.y, 1e-4f);
        EXPECT_FLOAT_EQ(body->velocity().x, 0);
        EXPECT_FLOAT_EQ(body->angularVelocity(), 0);
        EXPECT_EQ(body->constraints, engine::RigidbodyConstraints2D::None);
    }
}

TEST_F(RagdollTest, AMissingSlotIsReportedAndTheRestIsWired) {
    StartCharacters();
    engine::GameObject* car = ParkedCar("Mini");
    engine::GameObject* extra = engine->CreateObject("Slot_LeftHand");
    // Added before the first step, so the generator meets the extra slot when it first wires the
    // driver. The other three joints must still be made.
    extra->transform().SetParent(&car->transform(), false);
    extra->AddComponent<CharacterConnectionSlotController>()->connectionType = CharacterConnectionType::LeftHand;
    Step(2);
    EXPECT_TRUE(log.Contains("CharacterConnectionSlot not found", engine::LogLevel::Error));
    EXPECT_EQ(JointsOnTheCar(car), 3);
}

class DriveTest : public RagdollTest {
protected:
    // Selects before loading, because the drive takes its car from the selection. It returns a
    // value, so it can only use EXPECT: the car may come back null, and callers must check it.
    CarController* Drive(ActiveCarInfo selection) {
        StartCharacters();
        CarManager::Instance()->SelectCar(selection);
        engine->LoadSceneNow(VelmoraConstants::SCENE_GAME);
        Step(3);
        auto* rally = engine->FindObjectOfType<StartRally>();
        CarController* car = rally ? rally->carController.Get() : nullptr;
        EXPECT_NE(car, nullptr);
        EXPECT_TRUE(StepUntil([&] { return car && car->IsPrepared() && Driver(car->gameObject()); }));
        return car;
    }
    // The chosen paint has to arrive unchanged as the hue shift of the body's sprite, so a hue of
    // 120 reads as 120 here.
    static float BodyHue(CarController* car) {
        return car->transform().Find("Body")->gameObject()->GetComponent<engine::SpriteRenderer>()->colorShift.hue;
    }
};

TEST_F(DriveTest, TheDrivesCarWearsTheChosenPaint) {
    CarController* car = Drive({1, CarColorInfo{ColorType::Green, {120, 1, 1}}});
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(BodyHue(car), 120);
}

TEST_F(DriveTest, TheDriverLetsGoOnACrashAndIsRebuiltWhenTheCarIsFrozen) {
    CarController* car = Drive({1, std::nullopt});
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(BodyHue(car), 0) << "no paint chosen";
    engine::GameObject* carObject = car->gameObject();
    // A Ref turns false once its object is destroyed, which the wait below relies on; a plain
    // pointer could not tell.
    engine::Ref<RagdollController> before = Driver(carObject);
    ASSERT_EQ(JointsOnTheCar(carObject), 3);
    // A drive makes its car active after the ready-set-go ribbon; setting it here stands in for
    // that wait.
    car->isActive = true;
    engine::GameObject* road = engine->CreateObject("Road");
    road->tag = VelmoraConstants::TAG_ROAD;
    auto* ground = road->AddComponent<engine::BoxCollider2D>();
    // Called directly, as if the car's trigger had touched the road; the tag must be on the object
    // by then.
    car->OnTriggerEnter2D(*ground);
    EXPECT_EQ(JointsOnTheCar(carObject), 0) << "limp: nothing holds the driver in the seat";
    // Waits for both: the old driver destroyed and another in its place.
    ASSERT_TRUE(StepUntil([&] { return !before && Driver(carObject); }, 5)) << "frozen for the result: a fresh driver";
    EXPECT_EQ(JointsOnTheCar(carObject), 3);
}

}  // namespace

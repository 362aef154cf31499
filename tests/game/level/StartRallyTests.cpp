// The game scene drives the car the player selected, from the selected map's start, and says so.
#include "engine/app/EngineComponents.h"
#include "engine/render/ImageCodec.h"
#include "game/core/settings/LevelInfo.h"
#include "game/core/settings/GameLayers.h"
#include "game/level/StartRally.h"
#include "game/vehicle/CarController.h"
#include "game/camera/FollowTarget.h"
#include "tests/game/garage/GarageTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

// The constructor runs before any scene is loaded, so the components, the image codec and the
// layers are in place by the time the game scene is built. A test first makes its car and map
// choices, then calls OpenGameScene, which reads them.
class StartRallyTest : public GarageTest {
protected:
    StartRallyTest() {
        engine::RegisterEngineComponents();  // the scene's physics and drawing
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());
        DefineGameLayers();
    }
    // The codec is installed through a static call, so it is taken out again here and does not
    // carry over into the next test.
    ~StartRallyTest() override { engine::ImageCodec::Install(nullptr); }
    StartRally* OpenGameScene() {
        InventoryManager::Instance()->AddInventoryItem(InventoryItem(InventoryItemType::Fuel, 0));  // as start-up does
        engine->LoadSceneNow(VelmoraConstants::SCENE_GAME);
        // One step lets the new scene's objects start before the search; the result is null when
        // no StartRally is found, hence the asserts in the callers.
        Step();
        return engine->FindObjectOfType<StartRally>();
    }
};

TEST_F(StartRallyTest, TheSelectedCarStartsAtTheSelectedMapsStartWithItsRecord) {
    CarManager* cars = StartCars();
    cars->SelectCar(ActiveCarInfo{.activeCarId = 15});
    GameManager::Instance()->mapType = MapType::Mars;
    StartRally* rally = OpenGameScene();
    ASSERT_NE(rally, nullptr);
    CarController* car = rally->carController.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject()->name, "Tank");
    EXPECT_EQ(car->carInfo.Id, 15);
    EXPECT_EQ(rally->carInfo.PrefabName, "Tank");
    // The map type is the index into startPositions, and at() throws if the list has no entry for
    // Mars.
    engine::Vector3 start = rally->startPositions.at(size_t(MapType::Mars));
    // The scene has already run a step, so x is compared within 0.5 instead of exactly.
    EXPECT_NEAR(car->transform().position().x, start.x, 0.5f);
    FollowTarget* follow = rally->cameraFollow.Get();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->target.Get(), car->gameObject());
    EXPECT_EQ(recorder->Count("LevelStarted_Mars"), 1);
    EXPECT_EQ(engine->FindObjectsOfType<CarController>().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(StartRallyTest, ASelectionNoLongerOfferedStartsNoCarAndSaysWhy) {
    CarManager* cars = StartCars();
    cars->SelectCar(ActiveCarInfo{.activeCarId = 99});
    StartRally* rally = OpenGameScene();
    ASSERT_NE(rally, nullptr);
    EXPECT_FALSE(rally->carController);
    EXPECT_TRUE(engine->FindObjectsOfType<CarController>().empty());
    EXPECT_TRUE(log.Contains("StartRally: there is no selected car to drive", engine::LogLevel::Error));
    // The start event is still sent without a car, and with no map chosen by this test it names
    // Endless.
    EXPECT_EQ(recorder->Count("LevelStarted_Endless"), 1);
}

TEST_F(StartRallyTest, TheStartEventNamesTheLevelOrElseTheMap) {
    GameManager* game = GameManager::Instance();
    LevelInfo level;
    level.levelId = 12;
    game->selectedLevel = &level;
    EXPECT_EQ(StartRally::LevelStartEventName(), "LevelStarted_12");
    // The level is a local that selectedLevel points to; clearing the pointer also brings the map
    // name into use.
    game->selectedLevel = nullptr;
    game->mapType = MapType::Earth;
    EXPECT_EQ(StartRally::LevelStartEventName(), "LevelStarted_Earth");
}

}  // namespace
}  // namespace velmora_test

#pragma once
// The game scene with a level of the catalogue selected, as the level selection opens it: the managers
// started the way start-up starts them, the chosen targets on the level, and the car driving.
#include "engine/app/EngineComponents.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ImageCodec.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/settings/GameLayers.h"
#include "game/core/settings/LevelInfo.h"
#include "game/level/GameTargetController.h"
#include "game/level/LevelManager.h"
#include "game/level/ScoreManager.h"
#include "game/level/StartRally.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFlipController.h"
#include "tests/game/garage/GarageTest.h"

#include <vector>

namespace velmora_test {

class LevelSceneTest : public GarageTest {
protected:
    LevelSceneTest() {
        engine::RegisterEngineComponents();
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());
        velmora::DefineGameLayers();
    }
    ~LevelSceneTest() override { engine::ImageCodec::Install(nullptr); }

    void StartLevelManagers() {
        StartCars();
        velmora::LevelManager* levels = velmora::LevelManager::Instance();
        velmora::ScoreManager* scores = velmora::ScoreManager::Instance();
        ASSERT_TRUE(StepUntil([&] { return levels->IsReady() && scores->IsReady(); }));
    }

    // Level `levelId` of the shipped catalogue, with `targets` in place of its own.
    velmora::LevelInfo& Level(int levelId, std::vector<velmora::LevelTarget> targets) {
        velmora::LevelInfo* level = velmora::LevelManager::Instance()->GetLevelInfo(levelId);
        EXPECT_NE(level, nullptr);
        level->targetList = std::move(targets);
        return *level;
    }

    // Opens the game scene on the level and steps until the car drives: a player who has had the starter
    // tutorial, unless `firstDrive`.
    void OpenLevel(velmora::LevelInfo& level, bool firstDrive = false) {
        using namespace velmora;
        if (!firstDrive) DataManager::Instance()->GetData<CommonData>()->CompleteTutorial(TutorialType::Starter);
        GameManager::Instance()->SelectLevel(level);
        InventoryManager::Instance()->AddInventoryItem(InventoryItem(InventoryItemType::Fuel, 0));
        engine->LoadSceneNow(VelmoraConstants::SCENE_GAME);
        if (firstDrive) ASSERT_TRUE(StepUntil([&] { return Car() && Car()->isTutorialEnabled; }, 3));
        else ASSERT_TRUE(StepUntil([&] { return Car() && Car()->isActive; }, 3));
    }

    static velmora::CarController* Car() { return engine::Engine::Current().FindObjectOfType<velmora::CarController>(); }
    static velmora::GameTargetController* Targets() {
        return engine::Engine::Current().FindObjectOfType<velmora::GameTargetController>();
    }
    static velmora::StartRally* Rally() { return engine::Engine::Current().FindObjectOfType<velmora::StartRally>(); }
    static engine::Collider2D& CarBody() { return *Car()->GetComponent<engine::Collider2D>(); }

    // The attempt's coins and flips as the finish line reads them.
    static void SetDrive(int coins, int flips) {
        Car()->coinCounter = coins;
        Car()->GetComponent<velmora::CarFlipController>()->flipCount = flips;
    }
    static int Fuel() { return velmora::InventoryManager::Instance()->GetInventoryItem(velmora::InventoryItemType::Fuel); }
    static void SetFuel(int amount) {
        velmora::InventoryManager::Instance()->GetIntentoryItem(velmora::InventoryItemType::Fuel)->SetValue(amount);
    }
    bool WaitForResult(double seconds = 4) {
        return StepUntil([] { return Targets() && Targets()->lastResult.has_value(); }, seconds);
    }
};

}  // namespace velmora_test

#pragma once
// The garage scene as the player meets it: the managers started as start-up starts them, physics and
// pictures available (blank pictures: the tests look at state, not pixels), and the scene loaded.
#include "engine/app/EngineComponents.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Button.h"
#include "game/core/settings/GameLayers.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/economy/DailyBonusManager.h"
#include "game/garage/CarSelectionController.h"
#include "game/garage/CharacterManager.h"
#include "tests/game/garage/GarageTest.h"

namespace velmora_test {

class GarageSceneTest : public GarageTest {
protected:
    GarageSceneTest() {
        engine::RegisterEngineComponents();
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());
        velmora::DefineGameLayers();
    }
    ~GarageSceneTest() override { engine::ImageCodec::Install(nullptr); }

    velmora::CarSelectionController* OpenGarage(const std::function<void(velmora::FirebaseSettings&)>& configure = {}) {
        StartCars(configure);
        velmora::InventoryManager::Instance()->AddInventoryItem(
            velmora::InventoryItem(velmora::InventoryItemType::Fuel, velmora::VelmoraConstants::FUEL_MAX));  // the fuel gauge
        velmora::DailyBonusManager::Instance();  // start-up enables it; the garage waits for it
        velmora::LocalizationManager* languages = velmora::LocalizationManager::Instance();
        EXPECT_TRUE(StepUntil([&] { return languages->IsReady(); }));
        velmora::CharacterManager* characters = velmora::CharacterManager::Instance();
        EXPECT_TRUE(StepUntil([&] { return characters->IsReady(); }));
        engine->LoadSceneNow("CarSelection");
        Step();
        auto* garage = engine->FindObjectOfType<velmora::CarSelectionController>();
        EXPECT_NE(garage, nullptr);
        EXPECT_TRUE(StepUntil([&] { return garage && garage->isReady; }));
        Step(3);
        return garage;
    }

    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
};

}  // namespace velmora_test

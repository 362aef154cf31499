// Boosters bought for the current rally: once each per rally, paid in coins, the free shop when short,
// and the booster pop-up holding the drive still while it is open.
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/drawing/LineDrawController.h"
#include "game/economy/FreeShopPopUp.h"
#include "game/ui/boosters/BoosterButtonUI.h"
#include "game/ui/boosters/BoosterPopUp.h"
#include "game/ui/boosters/MagnetUI.h"
#include "game/vehicle/CarMagnetController.h"
#include "tests/game/level/LevelSceneTest.h"

using namespace velmora;

namespace {

class BoosterTest : public velmora_test::LevelSceneTest {
protected:
    void SetUp() override {
        StartLevelManagers();
        OpenLevel(Level(3, {}));
    }
    BoosterButtonUI* Booster(BoosterType type, int amount, int price) {
        engine::GameObject* object = engine::GameObject::Create("Booster");
        object->AddComponent<engine::Button>();
        auto* booster = object->AddComponent<BoosterButtonUI>();
        booster->boosterInfo = BoosterInfo{.boosterType = type, .amount = amount, .price = price};
        Step();
        return booster;
    }
};

TEST_F(BoosterTest, AFuelBoosterFillsUpToTheTankOncePerRallyAndAgainAfterARestart) {
    SetFuel(20);
    SetCoins(100);
    BoosterButtonUI* fuel = Booster(BoosterType::Fuel, 10, 40);
    fuel->UseBooster();
    EXPECT_EQ(Fuel(), VelmoraConstants::FUEL_MAX) << "capped by the tank";
    EXPECT_EQ(Coins(), 60);
    EXPECT_TRUE(GameManager::Instance()->IsBoosterUsed(fuel->boosterInfo));
    EXPECT_FALSE(fuel->button->interactable);
    EXPECT_EQ(recorder->Count("BoosterPopUp_Booster_UsedFuel"), 1);

    BoosterButtonUI* again = Booster(BoosterType::Fuel, 10, 40);
    EXPECT_FALSE(again->button->interactable) << "the same booster is sold once per rally";
    GameManager::Instance()->ClearUsedBoosters();  // as a restart does
    BoosterButtonUI* afterRestart = Booster(BoosterType::Fuel, 10, 40);
    EXPECT_TRUE(afterRestart->button->interactable);
}

TEST_F(BoosterTest, TooFewCoinsTakeAndGiveNothingAndOpenTheFreeShop) {
    SetFuel(20);
    SetCoins(39);
    Booster(BoosterType::Fuel, 10, 40)->UseBooster();
    Step(2);
    EXPECT_EQ(Fuel(), 20);
    EXPECT_EQ(Coins(), 39);
    EXPECT_FALSE(GameManager::Instance()->IsBoosterUsed(BoosterInfo{.boosterType = BoosterType::Fuel, .amount = 10}));
    EXPECT_NE(engine->FindObjectOfType<FreeShopPopUp>(), nullptr);
}

TEST_F(BoosterTest, AMagnetBoosterSwitchesOnTheCarsMagnetThroughTheIndicator) {
    engine::GameObject::Create("MagnetUI")->AddComponent<MagnetUI>();
    SetCoins(100);
    Booster(BoosterType::Magnet, 0, 50)->UseBooster();
    auto* magnet = engine->FindObjectOfType<CarMagnetController>();
    ASSERT_NE(magnet, nullptr);
    EXPECT_TRUE(magnet->IsMagnetOn());
    EXPECT_EQ(Coins(), 50);
}

TEST_F(BoosterTest, TheBoosterPopUpHoldsTheDriveAndTheDrawingWhileOpen) {
    PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_BOOSTER);
    Step(2);
    auto* popUp = engine->FindObjectOfType<BoosterPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(LineDrawController::Find()->isEnabled);
    popUp->CloseButtonClicked();
    Step(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(LineDrawController::Find()->isEnabled);
    EXPECT_EQ(recorder->Count("BoosterPopUp_Close"), 1);
}

}  // namespace

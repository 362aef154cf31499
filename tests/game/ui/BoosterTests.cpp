// Boosters bought for the current rally: once each per rally, paid in coins, the free shop when short,
// and the booster pop-up holding the drive still while it is open.
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/drawing/LineDrawController.h"
#include "game/economy/FreeShopPopUp.h"
#include "game/ui/boosters/BoosterButtonUI.h"
#include "game/ui/boosters/BoosterPopUp.h"
#include "game/ui/boosters/LowFuelUI.h"
#include "game/ui/boosters/MagnetUI.h"
#include "game/vehicle/CarMagnetController.h"
#include "tests/game/level/LevelSceneTest.h"

using namespace velmora;

namespace {

class BoosterTest : public velmora_test::LevelSceneTest {
protected:
    void SetUp() override {
        // The managers come first, since opening the level relies on them.
        StartLevelManagers();
        OpenLevel(Level(3, {}));
    }
    // The Button is added before the booster script, and boosterInfo is set before the first
    // frame, so both are there when the script starts. The frame run here is what settles whether
    // the button can be pressed.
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
    // Twenty plus ten would be 30, so the expected full tank rests on FUEL_MAX being no more than
    // that.
    SetFuel(20);
    SetCoins(100);
    BoosterButtonUI* fuel = Booster(BoosterType::Fuel, 10, 40);
    fuel->UseBooster();
    EXPECT_EQ(Fuel(), VelmoraConstants::FUEL_MAX) << "capped by the tank";
    EXPECT_EQ(Coins(), 60);
    EXPECT_TRUE(GameManager::Instance()->IsBoosterUsed(fuel->boosterInfo));
    EXPECT_FALSE(fuel->button->interactable);
    EXPECT_EQ(recorder->Count("BoosterPopUp_Booster_UsedFuel"), 1);

    // A different button object with equal info: the use is remembered by GameManager, not by the
    // button that was pressed.
    BoosterButtonUI* again = Booster(BoosterType::Fuel, 10, 40);
    EXPECT_FALSE(again->button->interactable) << "the same booster is sold once per rally";
    GameManager::Instance()->ClearUsedBoosters();  // as a restart does
    // Another new button, so that it starts after the record of used boosters has been emptied.
    BoosterButtonUI* afterRestart = Booster(BoosterType::Fuel, 10, 40);
    EXPECT_TRUE(afterRestart->button->interactable);
}

TEST_F(BoosterTest, TooFewCoinsTakeAndGiveNothingAndOpenTheFreeShop) {
    SetFuel(20);
    // One coin below the price of 40, the closest case that must be refused.
    SetCoins(39);
    Booster(BoosterType::Fuel, 10, 40)->UseBooster();
    Step(2);
    EXPECT_EQ(Fuel(), 20);
    EXPECT_EQ(Coins(), 39);
    EXPECT_FALSE(GameManager::Instance()->IsBoosterUsed(BoosterInfo{.boosterType = BoosterType::Fuel, .amount = 10}));
    EXPECT_NE(engine->FindObjectOfType<FreeShopPopUp>(), nullptr);
}

TEST_F(BoosterTest, AMagnetBoosterSwitchesOnTheCarsMagnetThroughTheIndicator) {
    // The indicator has to exist before the booster is used, as the booster reaches the car's
    // magnet through it.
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
    // Closing has to undo both holds. Frames still advance at a time scale of 0, so Step can carry
    // the closing through.
    popUp->CloseButtonClicked();
    Step(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(LineDrawController::Find()->isEnabled);
    EXPECT_EQ(recorder->Count("BoosterPopUp_Close"), 1);
}

}  // namespace

namespace {

class LowFuelTest : public velmora_test::LevelSceneTest {};

TEST_F(LowFuelTest, TheWarningShowsBelowTenSwitchesTextAtEmptyAndStaysOffWhilePaused) {
    StartLevelManagers();
    LocalizationManager* languages = LocalizationManager::Instance();
    // The languages may take several frames to load; waiting here keeps that out of the steps
    // below.
    ASSERT_TRUE(StepUntil([&] { return languages->IsReady(); }));
    // Starts with a full tank, so that no warning is on before the first setFuel.
    InventoryManager::Instance()->AddInventoryItem(InventoryItem(InventoryItemType::Fuel, VelmoraConstants::FUEL_MAX));
    // The script sits on the holder and the text on a child, so switching the text off leaves the
    // script active and able to switch it on again.
    engine::GameObject* holder = engine::GameObject::Create("LowFuel");
    auto* warning = holder->AddComponent<LowFuelUI>();
    engine::GameObject* label = engine::GameObject::Create("Text");
    label->transform().SetParent(&holder->transform(), false);
    label->AddComponent<engine::Text>();
    // Set before the next frame, so the script starts with its label in place.
    warning->lowFuelText = label->AddComponent<LocalizedUI>();
    Step(2);
    auto* inventory = InventoryManager::Instance();
    // Writes the amount straight into the item and then tells the listeners by hand, so the checks
    // can follow with no frame between. v + 1 is passed as the other amount so that the two
    // differ.
    auto setFuel = [&](int v) { inventory->GetIntentoryItem(InventoryItemType::Fuel)->SetValue(v), inventory->NotifyDelegates(InventoryItemType::Fuel, v, v + 1); };
    // Ten and nine stand on either side of the limit: 10 shows nothing, 9 is the first amount that
    // warns.
    setFuel(10);
    EXPECT_FALSE(label->activeSelf());
    setFuel(9);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(warning->lowFuelText->localizationKey, "ui.gamescene.lowfuel");
    EXPECT_TRUE(warning->isPlaying);
    // Empty is a case of its own below the same limit: the warning gets another text key.
    setFuel(0);
    EXPECT_EQ(warning->lowFuelText->localizationKey, "ui.gamescene.fuelisover");
    setFuel(12);
    EXPECT_FALSE(label->activeSelf());
    engine::Time::SetTimeScale(0);
    // Five would warn at normal speed, so the label staying off is due to the pause alone.
    setFuel(5);
    EXPECT_FALSE(label->activeSelf()) << "no warning switched on while paused";
    // The time scale is static, so it is put back and does not outlast the test.
    engine::Time::SetTimeScale(1);
}

}  // namespace

// The garage screen: browsing, the lock look, prices, paint, buying, the jump and the drive button.
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/garage/CarColorSelectionUI.h"
#include "game/garage/CarColorUI.h"
#include "game/garage/CarInfoUI.h"
#include "game/garage/CarPriceUI.h"
#include "game/garage/CarUnlockController.h"
#include "game/garage/UnlockCarPopUp.h"
#include "game/ui/selection/SelectGameModePopUp.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/popups/PopUpManager.h"
#include "tests/game/garage/GarageSceneTest.h"

#include <string>
#include <vector>

using namespace velmora;

namespace {

// Plays the garage with keys, a swipe and button clicks, and compares what the screen shows with
// the cars owned, the coins and the recorded events. Browsing moves the garage's own
// activeCarInfo, read through Shown, while the choice held by CarManager is expected to stay put
// until the play button is pressed. The helpers fetch the lock, body tint and paint buttons from
// the garage on each call, because the car on show changes as the tests browse. Settings are
// altered through OpenGarage's callback, before the car manager reads them; coins are set once the
// garage is open.
class GarageScreenTest : public velmora_test::GarageSceneTest {
protected:
    static int Shown(CarSelectionController* garage) { return garage->activeCarInfo.activeCarId; }
    static CarUnlockController* Lock(CarSelectionController* garage) {
        return garage->DisplayedCar()->GetComponent<CarUnlockController>();
    }
    // A car may have no padlock object at all, which counts as not locked, just like one that
    // exists but is hidden.
    static bool LockShows(CarSelectionController* garage) {
        CarUnlockController* lock = Lock(garage);
        return lock->lockImage && lock->lockImage->activeInHierarchy();
    }
    static engine::Color BodyTint(CarSelectionController* garage) {
        return garage->DisplayedCar()->transform().Find("Body")->gameObject()->GetComponent<engine::SpriteRenderer>()->color;
    }
    // Empty references are left out, so the result can be shorter than the panel's list; tests
    // check its size before indexing into it.
    static std::vector<CarColorUI*> PaintButtons(CarSelectionController* garage) {
        std::vector<CarColorUI*> buttons;
        for (const auto& ref : garage->colorSelectionUI->colorSelectionButtonList)
            if (CarColorUI* b = ref.Get()) buttons.push_back(b);
        return buttons;
    }
    static bool PanelShows(CarSelectionController* garage) { return garage->colorSelectionUI->gameObject()->activeInHierarchy(); }
};

TEST_F(GarageScreenTest, AFreshPlayerSeesCarOneOwnedAndBrowsesEverySixteenCarsInOrder) {
    CarSelectionController* garage = OpenGarage();
    ASSERT_EQ(garage->carList.size(), 16u) << "every car of the settings is offered by this version";
    EXPECT_EQ(Shown(garage), 1);
    EXPECT_FALSE(LockShows(garage));
    std::vector<int> seen{Shown(garage)};
    // Fifteen presses walk from the first of the 16 cars to the last. Press i lands on index i +
    // 1, so the first press must show the name of carList[1].
    for (int i = 0; i < 15; ++i) {
        PressKey(engine::KeyCode::Right);
        seen.push_back(Shown(garage));
        EXPECT_EQ(garage->carInfoUI->carNameLabel->text, garage->carList[size_t(i) + 1].Name);
    }
    EXPECT_EQ(seen, Ids(garage->carList));
    Click(garage->nextButton.Get());  // the last car, and no cross-promotion: nothing happens
    EXPECT_EQ(Shown(garage), garage->carList.back().Id);
    // Twenty clicks are five more than the way back needs, so the surplus ones hit the first car
    // and must leave it on show.
    for (int i = 0; i < 20; ++i) Click(garage->prevButton.Get());
    EXPECT_EQ(Shown(garage), 1) << "before the first car is car 1";
    // Fifteen key presses plus the one click on the last car make 16: a press is recorded even
    // when there is no further car to show.
    EXPECT_EQ(recorder->Count("NextCarClicked"), 16);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries().back().message);
}

TEST_F(GarageScreenTest, ASwipeBrowsesAndATapMakesTheOwnedCarJumpOnceInTwoSeconds) {
    CarSelectionController* garage = OpenGarage();
    input->Drag({{600, 640}, {300, 640}}, 6);
    Step(10);
    EXPECT_EQ(Shown(garage), 2) << "a swipe to the left shows the next car";
    PressKey(engine::KeyCode::Left);
    ASSERT_EQ(Shown(garage), 1);
    StepSeconds(1.5);  // settled on the platform
    auto* body = garage->DisplayedCar()->GetComponent<engine::Rigidbody2D>();
    // On an owned car the buy button makes the car jump instead of starting a purchase.
    Click(garage->buyButton.Get());
    Step();
    float first = body->velocity().y;
    EXPECT_GT(first, 1.0f);
    Click(garage->buyButton.Get());  // within the cool-down
    Step();
    // Without a new impulse gravity has slowed the rise by the next step, so a lower speed shows
    // that the second click was ignored.
    EXPECT_LT(body->velocity().y, first) << "no second impulse";
    // Waits past the two seconds, after which the garage must accept clicks again.
    StepSeconds(2.5);
    EXPECT_FALSE(garage->isClicked);
}

TEST_F(GarageScreenTest, ALockedCarIsGreyWithAPadlockAndBuyingItClearsBothAtOnce) {
    CarSelectionController* garage = OpenGarage();
    SetCoins(5000);
    PressKey(engine::KeyCode::Right);  // Hot Rod, 750
    ASSERT_EQ(Shown(garage), 2);
    EXPECT_TRUE(LockShows(garage));
    // The red channel stands for the whole tint: 0.3 while locked, 1.0 once bought.
    EXPECT_FLOAT_EQ(BodyTint(garage).r, 0.3f);
    EXPECT_FALSE(PanelShows(garage)) << "no paint for a locked car";
    Click(garage->buyButton.Get());
    Step(2);
    auto* popUp = engine->FindObjectOfType<UnlockCarPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->description->text->text, "Buy this car for 750 coins?");
    Click(popUp->okButton.Get());
    Step();
    EXPECT_TRUE(CarManager::Instance()->IsCarUnlocked(2));
    EXPECT_EQ(Coins(), 5000 - 750);
    // Nothing is browsed between buying and these checks, so the car already on show must change
    // its look in place.
    EXPECT_FALSE(LockShows(garage));
    EXPECT_FLOAT_EQ(BodyTint(garage).r, 1.0f);
    EXPECT_TRUE(PanelShows(garage));
    EXPECT_EQ(recorder->Count("BuyCarClicked_2_True"), 1);
}

TEST_F(GarageScreenTest, TooFewCoinsLeaveTheCarLocked) {
    CarSelectionController* garage = OpenGarage();
    SetCoins(100);
    PressKey(engine::KeyCode::Right);
    // Goes straight to the purchase, without the confirmation pop-up that the buy button opens.
    garage->BuySpecificCar(2);
    EXPECT_FALSE(CarManager::Instance()->IsCarUnlocked(2));
    EXPECT_TRUE(LockShows(garage));
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(recorder->Count("BuyCarClicked_2_False"), 1);
}

TEST_F(GarageScreenTest, ADiscountShowsTheOldPriceStruckThroughAndTheNewOneIsTaken) {
    CarSelectionController* garage = OpenGarage();
    SetCoins(5000);
    CarPriceUI* price = garage->carPriceUI.Get();
    PressKey(engine::KeyCode::Right);  // 750, no discount
    EXPECT_TRUE(price->priceText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(price->discountPrice->gameObject()->activeInHierarchy());
    PressKey(engine::KeyCode::Right);  // Dune Buggy: 1500, discounted to 1200
    ASSERT_EQ(Shown(garage), 3);
    // A dot separates the thousands, so 1500 reads 1.500.
    EXPECT_EQ(price->priceText->text->text, "1.500");
    EXPECT_TRUE(price->discountCrossImage->gameObject()->activeInHierarchy());
    EXPECT_EQ(price->discountPrice->text->text, "1.200");
    garage->BuySpecificCar(3);
    // Leaves 3800 coins; charging the struck-through price would leave 3500.
    EXPECT_EQ(Coins(), 5000 - 1200);
    EXPECT_FALSE(price->priceText->gameObject()->activeInHierarchy()) << "an owned car shows no price";
    EXPECT_FALSE(price->discountPrice->gameObject()->activeInHierarchy());
}

TEST_F(GarageScreenTest, PaintingTheCarAndDrivingStoresThatPaint) {
    CarSelectionController* garage = OpenGarage();
    std::vector<CarColorUI*> buttons = PaintButtons(garage);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(garage->colorSelectionUI->carColorUI.Get(), buttons[0]) << "the first colour by default";
    buttons[1]->ColorSelectButtonClicked();  // blue
    auto* body = garage->DisplayedCar()->transform().Find("Body")->gameObject()->GetComponent<engine::SpriteRenderer>();
    // Paint works by shifting the hue of the body sprite, and it shows at once, before anything is
    // stored.
    EXPECT_FLOAT_EQ(body->colorShift.hue, -135);
    EXPECT_TRUE(buttons[1]->tickImage->gameObject()->activeSelf());
    EXPECT_FALSE(buttons[0]->tickImage->gameObject()->activeSelf());
    EXPECT_EQ(CarManager::Instance()->activeCarInfo.colorInfo.has_value(), false) << "stored only on driving";
    // Driving is the step that hands the chosen paint to the car manager; the scene changes later,
    // once a game mode is picked.
    Click(garage->playButton.Get());
    ASSERT_TRUE(CarManager::Instance()->activeCarInfo.colorInfo.has_value());
    EXPECT_EQ(CarManager::Instance()->activeCarInfo.colorInfo->ColorType, ColorType::Blue);
    EXPECT_EQ(recorder->Count("CarColorSelected_1"), 1);
    Step(3);
    auto* modes = engine->FindObjectOfType<SelectGameModePopUp>();
    ASSERT_NE(modes, nullptr) << "the game mode is asked first";
    Click(modes->levelsButton.Get());
    Step(3);
    EXPECT_EQ(engine->ActiveSceneName(), "MapSelection");
}

TEST_F(GarageScreenTest, ACarWithOneColourHasNoPanelAndDrivesUnpainted) {
    // Relies on the first car in the settings being car 1, the one a fresh player drives.
    CarSelectionController* garage = OpenGarage([](FirebaseSettings& s) { s.CarInfoList[0].ColorList.resize(1); });
    EXPECT_FALSE(PanelShows(garage));
    EXPECT_FALSE(garage->colorSelectionUI->carColorUI);
    Click(garage->playButton.Get());
    EXPECT_FALSE(CarManager::Instance()->activeCarInfo.colorInfo.has_value());
}

TEST_F(GarageScreenTest, AStoredPaintPicksItsButtonAndAColourTheCarLacksPicksNone) {
    struct Case {
        ColorType stored;
        int expectedButton;  // -1: none
    };
    for (Case c : {Case{ColorType::Green, 2}, Case{ColorType::Purple, -1}}) {
        SCOPED_TRACE(int(c.stored));
        // Each case starts from a new engine, so the managers and the paint of the previous round
        // cannot leak into this one.
        RelaunchWithoutSaving();
        StartCars();
        // The paint has to be set before the garage opens, since the panel picks its button while
        // opening. OpenGarage then calls StartCars again on managers that are already running.
        CarManager::Instance()->SelectCar(ActiveCarInfo{1, CarColorInfo{c.stored, {}}});
        CarSelectionController* garage = OpenGarage();
        std::vector<CarColorUI*> buttons = PaintButtons(garage);
        ASSERT_EQ(buttons.size(), 4u);
        CarColorUI* selected = garage->colorSelectionUI->carColorUI.Get();
        // Green is the third button, index 2. Purple is not among this car's colours, so nothing
        // is selected, and the panel must not fall back to the first button as it does when no
        // paint is stored.
        EXPECT_EQ(selected, c.expectedButton < 0 ? nullptr : buttons[size_t(c.expectedButton)]);
    }
}

TEST_F(GarageScreenTest, ThePaintBackgroundFitsItsButtons) {
    CarSelectionController* garage = OpenGarage();
    CarColorSelectionUI* panel = garage->colorSelectionUI.Get();
    // Fixing the cell size and spacing keeps the expected height independent of the values the
    // scene brings along.
    panel->grid->cellSize = {100, 100};
    panel->grid->spacing = {0, 10};
    panel->RefreshBackgroundSize();  // four colours
    EXPECT_FLOAT_EQ(panel->background->rectTransform().sizeDelta().y, 571);
}

TEST_F(GarageScreenTest, TheSceneParameterOpensTheGarageOnThatCar) {
    StartCars();
    // The game manager must be running to take the parameter, and the garage uses it while
    // opening, so it goes in between.
    GameManager::Instance()->AddSceneParameter(VelmoraConstants::SCENE_PARAMETER_SELECTED_VEHICLE_ID, 5);
    CarSelectionController* garage = OpenGarage();
    EXPECT_EQ(Shown(garage), 5);
    EXPECT_EQ(CarManager::Instance()->activeCarInfo.activeCarId, 1) << "the stored choice changes only on driving";
}

}  // namespace

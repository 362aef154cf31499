// The map and level selection screen as the player meets it: map pages with their locks, prices and
// gravity, buying a map, and the road map of levels with their stars, locks and scroll.
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/data/LevelData.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/economy/FreeShopPopUp.h"
#include "game/ui/selection/BackToCarSelectionUI.h"
#include "game/ui/selection/LevelButtonUI.h"
#include "game/ui/selection/LevelMenuLoader.h"
#include "game/ui/selection/MapButtonUI.h"
#include "game/ui/selection/MapSelectionController.h"
#include "game/ui/selection/RoadMapSlotUI.h"
#include "game/ui/selection/SelectGameModePopUp.h"
#include "game/ui/selection/SelectionPanels.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "tests/game/level/LevelSceneTest.h"

#include <cmath>
#include <string>

using namespace velmora;

namespace {

// Plays the selection screen in its real scene. Progress is written into LevelManager before the
// scene loads, because the road map is built from it; the tests then look up pages and buttons
// among the live objects, call their click handlers, and step so that a scene change can take
// effect. Coins, unlocked maps and pooled level buttons outlive a single click or scene, and
// several tests rely on that. Two plain tests check the static rules for locks, gravity text,
// level state and scroll without any scene.
class MapSelectionTest : public velmora_test::LevelSceneTest {
protected:
    // Kept apart from loading the scene, so a test can write stars and progress in between. The
    // languages must be ready first, as the pages show translated texts such as "GRAVITY 3.71".
    void StartManagers() {
        StartLevelManagers();
        LocalizationManager* languages = LocalizationManager::Instance();
        ASSERT_TRUE(StepUntil([&] { return languages->IsReady(); }));
    }
    void LoadSelection() {
        engine->LoadSceneNow(VelmoraConstants::SCENE_MAP_SELECTION);
        Step(3);
    }
    // The current level is set before the load, so the buttons are built with it. The default of 1
    // means no level has been passed.
    void OpenSelection(int currentLevel = 1) {
        StartManagers();
        LevelManager::Instance()->levelData->currentLevel = currentLevel;
        LoadSelection();
    }
    // Searches anew on each call, since a scene load replaces the pages; gives null when no page
    // has this map.
    static MapButtonUI* Page(MapType map) {
        for (MapButtonUI* page : engine::Engine::Current().FindObjectsOfType<MapButtonUI>())
            if (page->mapType == map) return page;
        return nullptr;
    }
    // Finds a level's button only while it is visible. A button in the pool or on a hidden panel
    // may still carry its id, and the tests read null as "not on show".
    static LevelButtonUI* Button(int level) {
        for (LevelButtonUI* button : engine::Engine::Current().FindObjectsOfType<LevelButtonUI>())
            if (button->levelId == level && button->gameObject()->activeInHierarchy()) return button;
        return nullptr;
    }
    static int StarsShown(LevelButtonUI* button) {
        int shown = 0;
        // An empty entry in the list counts as a star not shown.
        for (auto& star : button->starList) shown += star && star->activeInHierarchy();
        return shown;
    }
    static std::string Scene() { return engine::Engine::Current().ActiveSceneName(); }
};

TEST(MapButtonRules, APriceOfZeroIsNeverLockedAndGravityReadsAsTheMapsOwnBelowSix) {
    CommonData none;
    MapInfo free{.mapType = MapType::Endless, .price = 0};
    MapInfo paid{.mapType = MapType::Mars, .price = 2500};
    EXPECT_FALSE(MapButtonUI::IsMapLocked(free, &none));
    // A price of 0 settles the matter even when there is no saved data to ask.
    EXPECT_FALSE(MapButtonUI::IsMapLocked(free, nullptr));
    EXPECT_TRUE(MapButtonUI::IsMapLocked(paid, &none));
    // The price is still 2500, so from here it is the saved unlock alone that opens the map.
    none.UnlockMap(MapType::Mars);
    EXPECT_FALSE(MapButtonUI::IsMapLocked(paid, &none));

    struct Case { float gravity; const char* shown; };
    // 3.71 and 1.62 lie below 6 and are shown as they are; 20 is shown as 9.81. The 6 itself also
    // reads 9.81, so the comparison is strict.
    for (Case c : {Case{3.71f, "3.71"}, Case{20, "9.81"}, Case{9.81f, "9.81"}, Case{1.62f, "1.62"}, Case{6, "9.81"}})
        EXPECT_EQ(MapButtonUI::GravityText(c.gravity), c.shown) << c.gravity;
}

TEST(LevelButtonRules, StateAndScrollFollowTheCurrentLevel) {
    EXPECT_EQ(LevelButtonUI::StateOf(7, 9), LevelButtonState::Passed);
    EXPECT_EQ(LevelButtonUI::StateOf(9, 9), LevelButtonState::Current);
    EXPECT_EQ(LevelButtonUI::StateOf(10, 9), LevelButtonState::NotPassed);
    // The target is the level's share of the 45 levels: 12 / 45 is about 0.267. Level 60 would
    // give 1.33 and is held at 1, the end of the road.
    EXPECT_NEAR(LevelMenuLoader::ScrollTarget(12), 12.0f / 45, 1e-6);
    EXPECT_NEAR(LevelMenuLoader::ScrollTarget(60), 1.0f, 1e-6);
}

TEST_F(MapSelectionTest, PagesShowLocksPricesAndGravityFromTheSettings) {
    OpenSelection();
    MapButtonUI* mars = Page(MapType::Mars);
    MapButtonUI* endless = Page(MapType::Endless);
    ASSERT_TRUE(mars && endless);
    EXPECT_TRUE(mars->isLocked);
    // Entry 0 of the list is the locked look and entry 1 the unlocked one; exactly one of them may
    // be on.
    EXPECT_TRUE(mars->stateList[0]->activeSelf());
    EXPECT_FALSE(mars->stateList[1]->activeSelf());
    EXPECT_EQ(mars->gravity->GetComponent<engine::Text>()->text, "GRAVITY 3.71");
    // The price of 2500 is written with a dot between the thousands.
    EXPECT_EQ(mars->price->GetComponent<engine::Text>()->text, "2.500");
    EXPECT_EQ(mars->title->GetComponent<engine::Text>()->text, "MARS");
    EXPECT_FALSE(endless->isLocked) << "price 0";
    EXPECT_FALSE(endless->maxDistance->transform().parent()->gameObject()->activeSelf()) << "no best distance yet";
}

TEST_F(MapSelectionTest, BuyingAMapWithExactlyItsPriceLeavesNoCoinsAndUnlocksItWithoutDriving) {
    OpenSelection();
    MapButtonUI* mars = Page(MapType::Mars);
    ASSERT_NE(mars, nullptr);
    // With 2499 coins the purchase must be refused whole: no coins taken, no unlock saved, and the
    // failed try recorded once.
    SetCoins(mars->mapInfo.price - 1);
    mars->MapSelected();
    EXPECT_TRUE(mars->isLocked) << "one coin short";
    Step(2);
    EXPECT_NE(engine->FindObjectOfType<FreeShopPopUp>(), nullptr) << "the free shop opens";
    EXPECT_EQ(recorder->Count("UnlockMap_Failed_Mars"), 1);
    EXPECT_EQ(Coins(), mars->mapInfo.price - 1);
    EXPECT_FALSE(Common()->IsMapUnlocked(MapType::Mars));

    // The price itself must be enough, so the check has to accept equality: 2500 - 2500 leaves 0.
    SetCoins(mars->mapInfo.price);
    mars->MapSelected();
    EXPECT_FALSE(mars->isLocked);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Common()->IsMapUnlocked(MapType::Mars));
    EXPECT_TRUE(mars->stateList[1]->activeSelf());
    // A drive started by mistake would change the scene only after some steps, so they are taken
    // before looking.
    Step(2);
    EXPECT_EQ(Scene(), VelmoraConstants::SCENE_MAP_SELECTION) << "buying does not start a drive";

    mars->MapSelected();  // the next tap plays it, on its gravity
    Step(2);
    EXPECT_EQ(GameManager::Instance()->mapType, MapType::Mars);
    // Gravity pulls down, so the map's 3.71 arrives in the physics world as a negative y.
    EXPECT_NEAR(engine::PhysicsWorld::Get().gravity().y, -3.71f, 1e-4);
}

TEST_F(MapSelectionTest, RoadMapShowsPassedLevelsWithTheirStarsTheCurrentOneAndLocksBeyond) {
    StartManagers();
    // Two different star counts are used, so a button that showed a fixed number would be caught.
    // They are written before the load, which is when the buttons read them.
    LevelManager::Instance()->GetLevelScoreData(7).starCount = 2;
    LevelManager::Instance()->GetLevelScoreData(8).starCount = 3;
    LevelManager::Instance()->levelData->currentLevel = 9;
    LoadSelection();
    ASSERT_NE(Button(45), nullptr) << "all 45 levels are on the road";
    EXPECT_EQ(Button(7)->currentState, LevelButtonState::Passed);
    EXPECT_EQ(StarsShown(Button(7)), 2);
    EXPECT_EQ(StarsShown(Button(8)), 3);
    EXPECT_EQ(Button(9)->currentState, LevelButtonState::Current);
    EXPECT_EQ(Button(10)->currentState, LevelButtonState::NotPassed);
    EXPECT_EQ(Button(9)->levelText->text, "9");

    // The handler is called directly, past any disabled look of the button, so the refusal has to
    // come from the handler itself.
    Button(10)->LevelButtonClicked();  // locked
    Step(2);
    EXPECT_EQ(Scene(), VelmoraConstants::SCENE_MAP_SELECTION);
    Button(7)->LevelButtonClicked();  // a passed level plays again
    Step(2);
    EXPECT_EQ(Scene(), VelmoraConstants::SCENE_GAME);
    ASSERT_NE(GameManager::Instance()->selectedLevel, nullptr);
    EXPECT_EQ(GameManager::Instance()->selectedLevel->levelId, 7);
}

TEST_F(MapSelectionTest, RoadMapScrollsToLevelTwelveOverASecondAndStaysAtTheStartForTen) {
    // By the same ratio level 10 would scroll to 10 / 45, about 0.22, but the early levels leave
    // the road at its start, so 0 is expected.
    for (auto [current, target] : {std::pair{12, 12.0f / 45}, std::pair{10, 0.0f}}) {
        SCOPED_TRACE(current);
        OpenSelection(current);
        auto* loader = engine->FindObjectOfType<LevelMenuLoader>();
        ASSERT_TRUE(loader && loader->scroll);
        Step(30);
        // Thirty steps fall within the scroll, so a jump straight to the end fails here; sixty
        // more must bring it to rest. For level 10 both checks ask for a road that has not moved.
        EXPECT_LT(loader->scroll->horizontalNormalizedPosition(), target + 1e-3f) << "still on the way";
        Step(60);
        EXPECT_NEAR(loader->scroll->horizontalNormalizedPosition(), target, 2e-3f);
        if (current == 10) EXPECT_FALSE(loader->currentLevelSlot.Get() == nullptr) << "the slot is known anyway";
    }
}

TEST_F(MapSelectionTest, BackReturnsThePooledButtonsAndOpensTheGarageAndTheyComeBackWorking) {
    OpenSelection(3);
    auto* back = engine->FindObjectOfType<BackToCarSelectionUI>();
    ASSERT_NE(back, nullptr);
    back->BackButtonClicked();
    // Asked before any step: the buttons must be returned during the click, while the scene still
    // stands, or they would go down with it.
    EXPECT_EQ(Button(1), nullptr) << "the level buttons went back to their pool";
    Step(3);
    EXPECT_EQ(Scene(), VelmoraConstants::SCENE_CAR_SELECTION);

    LevelManager::Instance()->levelData->currentLevel = 4;  // the same pooled buttons come back, with new ids
    LoadSelection();
    // On the first visit level 3 was the current one, so whatever button shows it now must have
    // both its state and its look set again.
    LevelButtonUI* passed = Button(3);
    ASSERT_NE(passed, nullptr);
    EXPECT_EQ(passed->currentState, LevelButtonState::Passed);
    EXPECT_TRUE(passed->stateList[0]->activeSelf());
    EXPECT_FALSE(passed->stateList[1]->activeSelf());
    EXPECT_EQ(Button(4)->levelText->text, "4");
    // The tap goes through onClick, not the handler, because it is the listener that could get
    // lost on the way through the pool.
    Button(3)->GetComponent<engine::Button>()->onClick.Invoke();
    Step(2);
    EXPECT_EQ(Scene(), VelmoraConstants::SCENE_GAME) << "a reused button still answers its tap";
}

TEST_F(MapSelectionTest, TheGameModePopUpOpensTheRoadMapOrTheMapPagesAlone) {
    StartManagers();
    // The second round opens the pop-up over the selection screen left by the first, so the choice
    // of panel must replace the earlier one and not merely add to it.
    for (const char* mode : {SelectGameModePopUp::PANEL_ROAD_MAP, SelectGameModePopUp::PANEL_MAPS}) {
        SCOPED_TRACE(mode);
        PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_SELECT_GAME_MODE);
        Step(2);
        auto* popUp = engine->FindObjectOfType<SelectGameModePopUp>();
        ASSERT_NE(popUp, nullptr);
        (std::string(mode) == SelectGameModePopUp::PANEL_ROAD_MAP ? popUp->levelsButton : popUp->endlessButton)->onClick.Invoke();
        Step(3);
        ASSERT_EQ(Scene(), VelmoraConstants::SCENE_MAP_SELECTION);
        auto* panels = engine->FindObjectOfType<SelectionPanels>();
        ASSERT_NE(panels, nullptr);
        const bool roadMap = std::string(mode) == SelectGameModePopUp::PANEL_ROAD_MAP;
        EXPECT_EQ(panels->mapsPanel->activeSelf(), !roadMap);
        EXPECT_EQ(panels->roadMapPanel->gameObject()->activeSelf(), roadMap);
        // Button sees only visible buttons, so null here means that the road map is really hidden.
        EXPECT_EQ(Button(1) != nullptr, roadMap);
    }
}

}  // namespace

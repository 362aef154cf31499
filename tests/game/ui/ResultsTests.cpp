// The level results: the star bonus paid once per newly earned star, the fail reason's icon and line,
// the reveal that shows every line and button, and the endless invitation on the first win only.
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardedVideoButtonUI.h"
#include "game/ui/ScoreAnimatorUI.h"
#include "game/core/data/CommonData.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/ui/results/EndlessModeUnlockedPopUp.h"
#include "game/ui/results/GameOverPopUp.h"
#include "engine/ui/UiParticles.h"
#include "game/ui/results/LevelCompletePopUp.h"
#include "game/ui/results/LevelCompleteStarUI.h"
#include "game/ui/results/LevelFailedPopUp.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;
// Shows the level and endless results and checks what they pay, display and leave behind. Most
// tests open a level and call Finish, which hands a made-up LevelResult to the pooled pop-up and
// to the targets; they then step through the reveal and read the pop-up's fields. Others go in
// through the car's game over, create a pop-up directly, or fill the endless results already in
// the scene. Coins, earned stars and pooled pop-ups carry over from one finish to the next within
// a test, so the order of the finishes matters.
constexpr std::string_view kSvgExtension[] = {".svg"};
// The span only refers to the array above, so the array has to live as long as it does.
const std::span<const std::string_view> kSvg(kSvgExtension);

class ResultsTest : public LevelSceneTest {
protected:
    void SetUp() override { StartLevelManagers(); }
    // A pop-up put back in the pool still exists as an object, so only an open one counts; null
    // when there is none.
    template <class P> static P* Shown() {
        for (P* popUp : engine::Engine::Current().FindObjectsOfType<P>())
            if (popUp->IsOpen()) return popUp;
        return nullptr;
    }
    static int Coins() { return InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin); }
    // Ends the attempt as the finish would, with `stars` picked up, and waits for the pop-up's reveal.
    template <class P> P* Finish(int stars, bool success) {
        // Clears the outcome of the attempt before, so a test can finish several times on a level
        // it opened once.
        Targets()->lastResult.reset();
        // The reason is filled in for a win too; it is the success flag that picks the pop-up.
        LevelResult result{LevelFailReason::Crash, success, 10, 0, stars, false};
        P* popUp = nullptr;
        if (engine::GameObject* go = PopUpManager::Instance()->CreatePoolablePopUp(
                success ? VelmoraPrefabConstants::POPUP_LEVEL_COMPLETE : VelmoraPrefabConstants::POPUP_LEVEL_FAILED))
            popUp = go->GetComponent<P>();
        // A function that returns a value cannot use ASSERT, so the failure is noted here and the
        // caller gets null to stop on.
        EXPECT_NE(popUp, nullptr);
        if (!popUp) return nullptr;
        popUp->SetLevelResult(result);
        Targets()->ReportLevelResult(result);
        // No step is taken here, so the caller sees the pop-up as it stands before the reveal and
        // has to step through it itself.
        return popUp;
    }
};

TEST_F(ResultsTest, TheStarBonusPaysOnlyNewlyEarnedStars) {
    GameManager::Instance()->firebaseSettings.LevelScoreBonus = 10;
    OpenLevel(Level(3, {}));
    struct Case { int stars, bonus; };
    // Each case builds on the stars the one before has earned. The figures agree with level x
    // bonus x star number: stars one and two give 30 + 60 = 90, two stars again give nothing, and
    // the third gives 3 x 10 x 3 = 90.
    for (Case c : {Case{2, 90}, Case{2, 0}, Case{3, 90}}) {
        int before = Coins();
        LevelCompletePopUp* popUp = Finish<LevelCompletePopUp>(c.stars, true);
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->scoreBonus, c.bonus) << c.stars << " stars";
        EXPECT_EQ(Coins() - before, c.bonus) << "paid at once, before any animation";
        // The reveal runs to its end and the pop-up is closed before the next round asks the pool
        // for one, so the rounds do not mix.
        StepSeconds(4);
        popUp->ClosePopUp();
        Step(2);
    }
}

TEST_F(ResultsTest, TheRevealShowsEveryLineAndButtonAndTheEarnedStars) {
    OpenLevel(Level(1, {}));
    LevelCompletePopUp* popUp = Finish<LevelCompletePopUp>(2, true);
    ASSERT_NE(popUp, nullptr);
    ASSERT_NE(popUp->title.Get(), nullptr);
    // Read before any step. If the title were on from the start, the checks after the reveal would
    // prove nothing.
    EXPECT_FALSE(popUp->title->activeSelf()) << "the title waits for the stars";
    StepSeconds(4);
    for (engine::GameObject* element : {popUp->title.Get(), popUp->coin.Get(), popUp->score.Get(), popUp->backButton.Get(),
                                        popUp->restartButton.Get(), popUp->nextButton.Get()}) {
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->activeSelf()) << element->name;
        // Being active is not enough: an element whose scale animation stopped halfway would be on
        // but not at full size.
        EXPECT_FLOAT_EQ(element->transform().localScale().x, 1) << element->name;
    }
    EXPECT_FLOAT_EQ(popUp->transform().localScale().x, 1) << "the pop-up itself at full size";
    LevelCompleteStarUI* stars = popUp->levelStarUI.Get();
    ASSERT_EQ(stars->starList.size(), 3u);
    EXPECT_TRUE(stars->starList[1]->activeSelf());
    EXPECT_FALSE(stars->starList[2]->activeSelf()) << "two stars of three";
    ASSERT_NE(popUp->rewardedVideoButton.Get(), nullptr);
    // The reward is compared with the sum of coins and bonus, so the test holds whatever the
    // attempt collected.
    EXPECT_EQ(popUp->rewardedVideoButton->coin, popUp->coinCollected + popUp->scoreBonus) << "the video pays the result again";
    EXPECT_EQ(popUp->rewardedVideoButton->rewardLabel->text, "+" + std::to_string(popUp->coinCollected + popUp->scoreBonus));
    // Called directly and read without a step, so the elements must be hidden at once; otherwise
    // the next player of the pooled pop-up would see them before their turn.
    popUp->ReleasePopUp();
    EXPECT_FALSE(popUp->title->activeSelf()) << "going back to the pool hides it for the next reveal";
    EXPECT_FALSE(popUp->nextButton->activeSelf());
    EXPECT_FALSE(stars->starList[0]->activeSelf());
}

TEST_F(ResultsTest, FireworksShowOverAWinUntilItIsRestartedOrPutAway) {
    OpenLevel(Level(1, {}));
    // Adds up the living particles of all bursts in the scene, not just this pop-up's, so sparks
    // left behind elsewhere would show up too.
    auto sparks = [] {
        int n = 0;
        for (engine::UiParticles* burst : engine::Engine::Current().FindObjectsOfType<engine::UiParticles>()) n += burst->particleCount();
        return n;
    };
    LevelCompletePopUp* popUp = Finish<LevelCompletePopUp>(3, true);
    ASSERT_NE(popUp, nullptr);
    Step();
    engine::GameObject* shown = popUp->particle.Get();
    ASSERT_NE(shown, nullptr) << "the effect document loads";
    EXPECT_EQ(shown->transform().parent(), &popUp->transform());
    // Siblings are drawn in order, so the first child lies beneath the panel.
    EXPECT_EQ(shown->transform().GetSiblingIndex(), 0) << "over the dimmed game, under the panel";
    StepSeconds(1);
    EXPECT_GT(sparks(), 0);
    // Counts the emitters, not their sparks: a second show on top of the first would double this
    // number even before it had thrown anything.
    auto bursts = [] { return engine::Engine::Current().FindObjectsOfType<engine::UiParticles>().size(); };
    const size_t shownBursts = bursts();
    popUp->ResetPopUp();  // shown again from the pool
    Step(2);
    EXPECT_EQ(bursts(), shownBursts) << "one show at a time";
    popUp->RestartGame();
    Step(2);
    EXPECT_EQ(popUp->particle.Get(), nullptr);
    EXPECT_EQ(sparks(), 0);
    // No step lies between the reset and the release, so even a show that has only just been asked
    // for must be cleared away.
    popUp->ResetPopUp();
    popUp->ReleasePopUp();
    Step(2);
    EXPECT_EQ(sparks(), 0) << "going back to the pool puts them away";
}

TEST_F(ResultsTest, EachFailReasonHasItsIconAndLine) {
    struct Case { LevelFailReason reason; const char* icon; const char* key; };
    const Case cases[] = {
        {LevelFailReason::Crash, "Sprites/CrashIcon", "ui.popup.levelfailed.reason.crash"},
        {LevelFailReason::Fuel, "Sprites/FuelIcon", "ui.popup.levelfailed.reason.fuel"},
        {LevelFailReason::Time, "Sprites/TimeLimitIcon", "ui.popup.levelfailed.reason.time"},
        {LevelFailReason::Draw, "Sprites/DrawLimitIcon", "ui.popup.levelfailed.reason.draw"},
        {LevelFailReason::Coin, "Sprites/Coin", "ui.popup.levelfailed.reason.coin"},
        {LevelFailReason::Flip, "Sprites/FlipTargetIcon", "ui.popup.levelfailed.reason.flip"},
    };
    // The reason's icon and key come from static functions, so the whole table is checked before a
    // level is opened. The icon paths carry no extension, which is why Locate is given the list
    // with ".svg".
    for (const Case& c : cases) {
        EXPECT_EQ(LevelFailedPopUp::ReasonIconPath(c.reason), c.icon);
        EXPECT_EQ(LevelFailedPopUp::ReasonTextKey(c.reason), c.key);
        EXPECT_TRUE(engine::Resources::Locate(c.icon, kSvg).has_value()) << c.icon << " ships with the game";
    }
    OpenLevel(Level(1, {}));
    // From here one reason takes the full way, from the car's game over to the open pop-up, to
    // show that the table is really used.
    Car()->GameOverForTargetType(LevelFailReason::Draw, 5, false);
    // The pop-up does not open at once, so the test waits until one is open, and then three
    // seconds more for its reveal.
    ASSERT_TRUE(StepUntil([] { return Shown<LevelFailedPopUp>() != nullptr; }, 2));
    StepSeconds(3);
    LevelFailedPopUp* failed = Shown<LevelFailedPopUp>();
    EXPECT_EQ(failed->failReasonText->localizationKey, "ui.popup.levelfailed.reason.draw");
    EXPECT_TRUE(failed->failReasonIcon->gameObject()->activeSelf());
    EXPECT_NE(failed->failReasonIcon->sprite, nullptr);
}

TEST_F(ResultsTest, TheEndlessInvitationOpensOnTheFirstWinOfItsLevelOnly) {
    // GetMapInfo hands out the settings as const. The test changes the shared entry itself, so
    // that winning level 2 is what unlocks the endless map.
    auto* endless = const_cast<MapInfo*>(GameManager::Instance()->GetMapInfo(MapType::Endless));
    ASSERT_NE(endless, nullptr);
    endless->levelRequirement = 2;
    auto invitations = [this] { return int(engine->FindObjectsOfType<PopUpBase>().size()); };
    OpenLevel(Level(2, {}));
    int before = invitations();
    Finish<LevelCompletePopUp>(1, true);
    Step(2);
    auto* invitation = engine->FindObjectOfType<EndlessModeUnlockedPopUp>();
    ASSERT_NE(invitation, nullptr) << "the first win invites";
    EXPECT_EQ(recorder->Count("EndlessModePopUp_Start"), 1);
    // The invitation is closed first, so that one found after the second win could only be a new
    // one.
    invitation->cancelButton->onClick.Invoke();
    Step(2);
    EXPECT_EQ(engine->FindObjectOfType<EndlessModeUnlockedPopUp>(), nullptr) << "cancel closes it";
    EXPECT_EQ(recorder->Count("EndlessModePopUp_Cancel"), 1);
    // The same level is won again with the requirement still met; only the win already on record
    // can keep the invitation away. The event count staying at 1 shows that it was not opened and
    // closed in between.
    Finish<LevelCompletePopUp>(1, true);
    Step(2);
    EXPECT_EQ(engine->FindObjectOfType<EndlessModeUnlockedPopUp>(), nullptr) << "a second win does not invite again";
    EXPECT_EQ(recorder->Count("EndlessModePopUp_Start"), 1);
    EXPECT_GE(invitations(), before);
}

TEST_F(ResultsTest, TheEndlessInvitationsPlayButtonDrivesTheEndlessMap) {
    OpenLevel(Level(1, {}));
    // Opened directly, without a win, so the test depends only on the button and not on the level
    // requirement.
    engine::GameObject* shown = PopUpManager::Instance()->CreatePopUp(VelmoraPrefabConstants::POPUP_ENDLESS_MODE_UNLOCKED);
    ASSERT_NE(shown, nullptr);
    Step(2);
    shown->GetComponent<EndlessModeUnlockedPopUp>()->playButton->onClick.Invoke();
    // Read before any step: the click must set the map and drop the level at once, ahead of the
    // new scene that reads them.
    EXPECT_EQ(GameManager::Instance()->mapType, MapType::Endless);
    EXPECT_EQ(GameManager::Instance()->selectedLevel, nullptr) << "an endless run, no level";
    EXPECT_EQ(recorder->Count("EndlessModePopUp_Play"), 1);
    // While the scene changes there may be no car, so its presence is tested before its state.
    ASSERT_TRUE(StepUntil([] { return Car() && Car()->isActive; }, 5)) << "the game scene again, driving";
}

// The endless results stay hidden in the game scene; the car's game over fills and shows them.
TEST_F(ResultsTest, TheEndlessGameOverShowsTheDistanceAndPaysTheBonus) {
    GameManager::Instance()->firebaseSettings.ScoreBonusFactor = 0.5f;
    OpenLevel(Level(1, {}));
    // The true lets the search find inactive objects; without it the hidden results would not be
    // found.
    auto* results = engine->FindObjectOfType<GameOverPopUp>(true);
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->gameObject()->activeSelf()) << "hidden during the run";
    int before = Coins();
    results->SetGameResults(7, 251, true);
    EXPECT_TRUE(results->gameObject()->activeSelf());
    // 0.5 x 251 is 125.5, and the fraction is dropped, not rounded up.
    EXPECT_EQ(results->scoreBonus, 125) << "0.5 x 251, truncated";
    EXPECT_EQ(Coins() - before, 125);
    // The bonus is already paid above; the distance text is read only after its animation has had
    // time to reach the end.
    StepSeconds(2);
    EXPECT_EQ(results->maxDistanceText->GetComponent<engine::Text>()->text, "251 m");
    // 251 lies between 200 and 499, the range of the second text.
    EXPECT_EQ(results->motivationLabel->localizationKey, "ui.popup.gameover.motivation.level2");
}

// Laid out for a portrait phone, the dialogs still show whole in a landscape desktop window.
TEST_F(ResultsTest, TheResultsDialogsFitALandscapeWindow) {
    // Set before the level and the pop-ups are made, so they are laid out for this window from the
    // start.
    engine::Screen::SetSize(1280, 720);
    OpenLevel(Level(1, {}));
    for (const char* path : {VelmoraPrefabConstants::POPUP_LEVEL_COMPLETE, VelmoraPrefabConstants::POPUP_LEVEL_FAILED,
                             VelmoraPrefabConstants::POPUP_WATCH_AND_CONTINUE, VelmoraPrefabConstants::POPUP_ENDLESS_MODE_UNLOCKED,
                             VelmoraPrefabConstants::POPUP_CATEGORY_COMPLETE, VelmoraPrefabConstants::POPUP_PAUSE}) {
        engine::GameObject* popUp = PopUpManager::Instance()->CreatePopUp(path);
        ASSERT_NE(popUp, nullptr) << path;
        // The opening animation has to be over, or the bounds would be those of a panel still
        // growing.
        StepSeconds(1);
        engine::Rect panel = popUp->transform().Find("Panel")->gameObject()->GetComponent<engine::RectTransform>()->WorldBounds();
        EXPECT_GE(panel.yMin(), 0) << path;
        EXPECT_LE(panel.yMax(), 720) << path;
        // Without a lower bound a panel shrunk to almost nothing would pass; it must be taller
        // than 576 of the 720 pixels.
        EXPECT_GT(panel.height, 720 * 0.8f) << path << " as large as the window allows";
        // Removed at once, so the next dialog is measured without this one beneath it.
        engine::DestroyImmediate(popUp);
    }
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// The cases sit on both sides of the steps at 200 and 1250, where a wrong comparison would show:
// 199 still gives the first text and 200 the second. The last one, 5000, shows that the top text
// has no upper end.
TEST(GameOverMotivationTest, TheTextFollowsTheHighestThresholdReached) {
    using velmora::GameOverPopUp;
    const std::pair<int, const char*> cases[] = {
        {0, "ui.popup.gameover.motivation.level1"},   {199, "ui.popup.gameover.motivation.level1"},
        {200, "ui.popup.gameover.motivation.level2"}, {499, "ui.popup.gameover.motivation.level2"},
        {850, "ui.popup.gameover.motivation.level4"}, {1249, "ui.popup.gameover.motivation.level4"},
        {1250, "ui.popup.gameover.motivation.level5"}, {5000, "ui.popup.gameover.motivation.level5"},
    };
    // The keys are C strings, so their characters are compared; EXPECT_EQ would compare the
    // pointers.
    for (auto [distance, key] : cases) EXPECT_STREQ(GameOverPopUp::MotivationKey(distance), key) << distance;
}

}  // namespace
}  // namespace velmora_test

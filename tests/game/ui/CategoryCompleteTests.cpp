// The photo finish of an endless map: the category pop-up holds the run until the player goes on, and the
// endless results' restart then leads to the map selection with the new map chosen instead of driving again.
#include "engine/core/Time.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/drawing/LineDrawController.h"
#include "game/level/PhotoFinishController.h"
#include "game/ui/results/CategoryCompletePopUp.h"
#include "game/ui/results/GameOverPopUp.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

class CategoryCompleteTest : public LevelSceneTest {
protected:
    void SetUp() override {
        StartLevelManagers();
        DataManager::Instance()->GetData<CommonData>()->CompleteTutorial(TutorialType::Starter);
        // The map must be chosen before the scene loads, which sets up the run for it.
        GameManager::Instance()->SelectMap(MapType::Earth);  // Mars, the next map, is locked
        engine->LoadSceneNow(VelmoraConstants::SCENE_GAME);
        // Waits for an active car, since the tests hand its body to the flag straight away.
        ASSERT_TRUE(StepUntil([&] { return Car() && Car()->isActive; }, 3));
    }
    // Shows the results without driving to an end. The search includes inactive objects, because
    // the results stay hidden until a run is over. EXPECT_NE is used because the ASSERT macros
    // return without a value and do not compile in a function that returns one.
    GameOverPopUp* EndTheRun() {
        auto* results = engine->FindObjectOfType<GameOverPopUp>(true);
        EXPECT_NE(results, nullptr);
        if (results) results->SetGameResults(3, 420, false);
        return results;
    }
};

TEST_F(CategoryCompleteTest, AfterAPhotoFinishTheRestartGoesToTheMapSelectionWithTheNewMap) {
    auto* flag = engine->FindObjectOfType<PhotoFinishController>();
    ASSERT_NE(flag, nullptr) << "the flag stands on the road while Mars is locked";
    // Touches the flag directly, with the car's body as the collider, instead of driving up to it.
    flag->OnTriggerEnter2D(CarBody());
    Step(2);
    auto* popUp = engine->FindObjectOfType<CategoryCompletePopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the run waits";
    EXPECT_FALSE(LineDrawController::Find()->isEnabled);
    EXPECT_TRUE(DataManager::Instance()->GetData<CommonData>()->IsMapUnlocked(MapType::Mars));

    popUp->ContinueButtonClicked();
    Step(2);
    EXPECT_EQ(engine->FindObjectOfType<CategoryCompletePopUp>(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the run goes on";
    EXPECT_TRUE(LineDrawController::Find()->isEnabled);
    EXPECT_EQ(recorder->Count("CategoryCompletePopUp_Continue"), 1);

    // Crossing the flag left isNewCategoryUnlocked set, and this restart spends it: the run ends
    // in the map selection with Mars chosen and the mark cleared.
    EndTheRun()->RestartGame();
    ASSERT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == VelmoraConstants::SCENE_MAP_SELECTION; }, 2));
    EXPECT_EQ(GameManager::Instance()->mapType, MapType::Mars);
    EXPECT_FALSE(GameManager::Instance()->isNewCategoryUnlocked) << "used once";
    // The event belongs to driving again, so it must not be recorded on this way out; the next
    // test expects it once.
    EXPECT_EQ(recorder->Count("RestartGame"), 0);
}

// The same restart as in the test above but without crossing the flag, so the different outcome
// comes from the flag.
TEST_F(CategoryCompleteTest, WithoutAPhotoFinishTheRestartDrivesTheSameMapAgain) {
    GameOverPopUp* results = EndTheRun();
    results->RestartGame();
    Step(2);
    EXPECT_EQ(engine->ActiveSceneName(), VelmoraConstants::SCENE_GAME);
    EXPECT_EQ(GameManager::Instance()->mapType, MapType::Earth);
    EXPECT_FALSE(results->gameObject()->activeSelf());
    EXPECT_EQ(recorder->Count("RestartGame"), 1);
}

TEST_F(CategoryCompleteTest, TheNextMapButtonLeavesTheRunForTheMapSelection) {
    engine->FindObjectOfType<PhotoFinishController>()->OnTriggerEnter2D(CarBody());
    Step(2);
    engine->FindObjectOfType<CategoryCompletePopUp>()->NextCategoryButtonClicked();
    // Checked before another frame runs: the button itself must release the time scale, or the
    // next scene would start frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The scene does not have to change at once, so this waits for it up to a limit.
    ASSERT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == VelmoraConstants::SCENE_MAP_SELECTION; }, 2));
    EXPECT_EQ(recorder->Count("CategoryCompletePopUp_NextCategory"), 1);
}

}  // namespace
}  // namespace velmora_test

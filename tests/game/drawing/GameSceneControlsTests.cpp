// The drawing controls of the game screen, in the real "GameScene" after a real start-up: the clear
// button wipes the lines (a mouse has no second finger), and a level's budget shows while it exists.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/core/tweens/TweenUI.h"
#include "game/drawing/ClearLineUI.h"
#include "game/drawing/HintMessage.h"
#include "game/drawing/DrawLimitController.h"
#include "game/drawing/DrawLimitUI.h"
#include "game/drawing/LineDrawController.h"
#include "game/core/GameManager.h"
#include "game/startup/InitializeGame.h"
#include "tests/game/startup/GameTest.h"

using namespace velmora;

namespace {

class GameSceneControlsTest : public velmora_test::GameTest {
protected:
    // Goes through the Loading scene first, so that the start-up work is done before the game
    // screen opens; the three steps let its objects start.
    GameSceneControlsTest() {
        engine->LoadSceneNow("Loading");
        EXPECT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == "CarSelection"; }));
        GameManager::LoadScene("GameScene");
        Step(3);
    }
};

TEST_F(GameSceneControlsTest, TheClearButtonWipesEveryLine) {
    auto* clear = engine->FindObjectOfType<ClearLineUI>();
    ASSERT_NE(clear, nullptr) << "the game screen has its clear button";
    LineDrawController* lines = LineDrawController::Find();
    ASSERT_NE(lines, nullptr);
    // A bare object is enough to stand for a line here. The reference turns false once the object
    // is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> drawn = engine::GameObject::Create("Line");
    lines->lineList.push_back(drawn);
    // Goes through the button's own event, so the wiring of the button is tested along with the
    // wiping.
    clear->GetComponent<engine::Button>()->onClick.Invoke();
    Step();
    EXPECT_TRUE(lines->lineList.empty());
    EXPECT_FALSE(drawn);
}

TEST_F(GameSceneControlsTest, TheBudgetReadOutShowsOnlyWhileTheLevelHasABudget) {
    auto* readOut = engine->FindObjectOfType<DrawLimitUI>();
    ASSERT_NE(readOut, nullptr);
    ASSERT_TRUE(readOut->panel);
    // The read-out looks for a budget only once in LOOK_UP_FRAMES frames, so one more step makes
    // sure that a search has happened.
    Step(DrawLimitUI::LOOK_UP_FRAMES + 1);
    EXPECT_FALSE(readOut->panel->activeSelf()) << "an endless drive has no budget";

    auto* budget = engine::GameObject::Create("Targets")->AddComponent<DrawLimitController>();
    // Shown in whole units with the fraction dropped: 12.6 reads 12.
    budget->target = 12.6f;
    Step(DrawLimitUI::LOOK_UP_FRAMES + 1);
    EXPECT_TRUE(readOut->panel->activeSelf());
    auto* text = readOut->label->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "ROAD LEFT: 12");
    budget->target = -1;
    // The budget is already found, so its new value shows after a single step.
    Step();
    EXPECT_EQ(text->text, "ROAD LEFT: 0") << "a spent budget reads 0";

    engine::DestroyImmediate(budget->gameObject());
    Step(2);
    EXPECT_FALSE(readOut->panel->activeSelf());
}

TEST_F(GameSceneControlsTest, AHintFloatsOnTheScreenInThePlayersLanguageAndGoes) {
    ShowHintMessage("ui.tween.drawblocker");
    auto* hint = engine->FindObjectOfType<TweenUI>();
    ASSERT_NE(hint, nullptr);
    Step();
    EXPECT_EQ(hint->Text()->text, "You can't draw here!");
    EXPECT_EQ(TweenHelper::AliveCount(), 1);
    // The hint goes away by itself, so its end is watched through a reference; the plain pointer
    // must not be used after that.
    engine::Ref<TweenUI> shown = hint;
    const float startY = hint->transform().position().y;
    StepSeconds(0.5);
    EXPECT_GT(hint->transform().position().y, startY) << "it rises";
    // With the half second before, this makes 1.2 seconds, by which the hint must have faded and
    // left no tween behind.
    StepSeconds(0.7);
    EXPECT_FALSE(shown) << "gone once faded";
    EXPECT_EQ(TweenHelper::AliveCount(), 0);
}

}  // namespace

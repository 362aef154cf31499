// The heads-up target panel during a level: a row per target of the level, following the coins, flips,
// drawn road and seconds left as the attempt goes on.
#include "engine/ui/Image.h"
#include "game/core/data/LevelData.h"
#include "engine/ui/Text.h"
#include "game/drawing/DrawLimitController.h"
#include "game/ui/LevelUI.h"
#include "game/ui/targets/GameTargetBaseUI.h"
#include "game/ui/targets/GameTargetUI.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;
using T = GameTargetType;

// Each test opens a level with its own list of targets, changes the coins, the drawn road or the
// car directly, and reads the row found by target type. The helpers look the panel up afresh on
// every call, so they hold no pointer from an earlier level.
class TargetPanelTest : public LevelSceneTest {
protected:
    void SetUp() override { StartLevelManagers(); }
    // The true argument includes inactive objects, which the last test needs in order to find a
    // panel that has hidden itself.
    static GameTargetUI* Panel() { return engine::Engine::Current().FindObjectOfType<GameTargetUI>(true); }
    static GameTargetBaseUI* Row(T type) { return Panel()->Row(type); }
    static std::string Text(T type) { return Row(type)->targetText->text; }
    static void AddCoins(int coins) { InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, coins); }
};

TEST_F(TargetPanelTest, TheCoinRowCountsCoinsGainedAndTicksOnceTheTargetIsMet) {
    OpenLevel(Level(2, {{T::CollectCoins, 10}}));
    ASSERT_NE(Row(T::CollectCoins), nullptr);
    EXPECT_EQ(Row(T::Flip), nullptr) << "a row the level has no target for is hidden";
    // A row object that is missing and one that is merely inactive both satisfy this check.
    EXPECT_FALSE(engine->Find("Canvas/Targets/FlipsRow") && engine->Find("Canvas/Targets/FlipsRow")->activeSelf());
    AddCoins(3);
    EXPECT_EQ(Text(T::CollectCoins), "3 / 10");
    // The bar shows the share of the target reached: 3 of 10 is 0.3.
    EXPECT_FLOAT_EQ(Row(T::CollectCoins)->progressBar->fillAmount, 0.3f);
    InventoryManager::Instance()->DecreaseInventoryItem(InventoryItemType::Coin, 2);
    EXPECT_EQ(Text(T::CollectCoins), "3 / 10") << "spending never lowers the row";
    // The row goes from 3 to 10 although 2 coins were spent in between, because it adds up gains
    // and does not read the balance.
    AddCoins(7);
    EXPECT_TRUE(Row(T::CollectCoins)->tick->activeSelf());
    AddCoins(4);
    // The text runs on past the target, 3 + 7 + 4 = 14, while the bar below stops at 1 and does
    // not reach 1.4.
    EXPECT_EQ(Text(T::CollectCoins), "14 / 10");
    EXPECT_TRUE(Row(T::CollectCoins)->tick->activeSelf());
    EXPECT_FLOAT_EQ(Row(T::CollectCoins)->progressBar->fillAmount, 1);
}

TEST_F(TargetPanelTest, TheTimeRowStartsFullAndTurnsRedFromFiveSeconds) {
    OpenLevel(Level(3, {{T::TimeLimit, 20}}));
    auto* row = static_cast<GameTargetTimeLimitUI*>(Row(T::TimeLimit));
    ASSERT_NE(row, nullptr);
    // 20 less 2.25 leaves 17.75, and the row rounds up to 18.
    EXPECT_EQ(Text(T::TimeLimit), "18") << "the limit runs from the set-up, through the 2.25 s ready-set-go ribbon";
    engine::Color original = row->originalColor;
    StepUntil([&] { return Text(T::TimeLimit) == "6"; }, 15);
    EXPECT_EQ(row->targetText->color, original);
    StepUntil([&] { return Text(T::TimeLimit) == "5"; }, 2);
    EXPECT_NE(row->targetText->color, original);
    // Five frames in, the pulse is still under way. A much longer wait could find the scale back
    // at 1.
    Step(5);
    EXPECT_GT(row->transform().localScale().x, 1.0f) << "it pulses at every second from five";
}

TEST_F(TargetPanelTest, HelpForAStrugglingPlayerShowsTheLongerLimit) {
    // The plays are set before the level opens, under the same number, because the help shows in
    // the limits from the start. Both limits grow by half: 40 becomes 60 and 20 becomes 30.
    LevelManager::Instance()->GetLevelScoreData(4).playCount = 9;
    OpenLevel(Level(4, {{T::TimeLimit, 40}, {T::DrawLimit, 20}}));
    // 60 less 2.25 is 57.75, shown rounded up as 58.
    EXPECT_EQ(Text(T::TimeLimit), "58") << "60, less the ready-set-go ribbon";
    EXPECT_EQ(Text(T::DrawLimit), "0 / 30");
}

TEST_F(TargetPanelTest, TheDrawRowCountsTheRoadAndIsMetWithoutATick) {
    OpenLevel(Level(5, {{T::DrawLimit, 10}}));
    DrawLimitController* budget = Targets()->drawLimitController.Get();
    ASSERT_NE(budget, nullptr);
    budget->LineDrawInput(3.2f);
    // The length is rounded up to a whole number, so 3.2 shows as 4.
    EXPECT_EQ(Text(T::DrawLimit), "4 / 10");
    budget->LineDrawInput(6.0f);
    EXPECT_TRUE(Row(T::DrawLimit)->isCompleted);
    EXPECT_FALSE(Row(T::DrawLimit)->tick->activeSelf());
}

TEST_F(TargetPanelTest, FlipsCountOnTheFlipRowAndTheirCoinsOnTheCoinRow) {
    OpenLevel(Level(6, {{T::Flip, 2}, {T::CollectCoins, 100}}));
    auto* flips = Car()->GetComponent<CarFlipController>();
    // Making the last rotation equal to the present one means CheckRotation finds no new turning
    // and judges only the 460 set below. That is one full turn of 360 with 100 over, so it counts
    // as one flip and not two.
    flips->lastRotation = Car()->transform().rotation();
    flips->totalAngle = 460;
    flips->CheckRotation();
    EXPECT_EQ(Text(T::Flip), "1 / 2");
    // The flip pays 25 coins into the inventory, and the coin row counts them like any other gain.
    EXPECT_EQ(Text(T::CollectCoins), "25 / 100");
}

TEST_F(TargetPanelTest, ALevelWithoutTargetsHidesThePanelAndNamesTheLevel) {
    OpenLevel(Level(1, {}));
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    auto* label = engine->FindObjectOfType<LevelUI>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->level->text, "LEVEL 1");
}

}  // namespace
}  // namespace velmora_test

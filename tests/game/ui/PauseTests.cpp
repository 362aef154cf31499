// The pause dialog of a level drive: the game time, and with it the level's time limit, stands still
// while it is open, and resuming lets it run again.
#include "engine/core/Time.h"
#include "game/drawing/LineDrawController.h"
#include "game/level/TimeLimitController.h"
#include "engine/ui/Button.h"
#include "game/ui/PauseButtonUI.h"
#include "game/ui/PausePopUp.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

using PauseTest = LevelSceneTest;

TEST_F(PauseTest, PausingStopsTheTimeLimitUntilResumed) {
    StartLevelManagers();
    OpenLevel(Level(3, {{GameTargetType::TimeLimit, 20}}));
    TimeLimitController* limit = Targets()->timeLimitController.Get();
    ASSERT_NE(limit, nullptr);
    auto* pauseButton = engine->FindObjectOfType<PauseButtonUI>();
    ASSERT_NE(pauseButton, nullptr) << "the heads-up display has its pause button";
    pauseButton->GetComponent<engine::Button>()->onClick.Invoke();
    Step();
    EXPECT_EQ(recorder->Count("Pause_Clicked"), 1);
    auto* popUp = engine->FindObjectOfType<PausePopUp>();
    ASSERT_NE(popUp, nullptr);
    engine::GameObject* go = popUp->gameObject();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(LineDrawController::Find()->isEnabled) << "no drawing while paused";
    float left = limit->target;
    StepSeconds(5);
    EXPECT_FLOAT_EQ(limit->target, left) << "no time runs out while paused";
    EXPECT_TRUE(Car()->isActive);
    go->GetComponent<PausePopUp>()->ResumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(LineDrawController::Find()->isEnabled);
    StepSeconds(2);
    EXPECT_LT(limit->target, left);
}

}  // namespace
}  // namespace velmora_test

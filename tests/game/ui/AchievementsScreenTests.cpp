// The achievements screen as the player meets it in the garage: the trophy button opens the list of every
// task, a task names its car as the garage does, and a completed task's coins are collected once.
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/AchievementsUI.h"
#include "game/services/GooglePlayManager.h"
#include "game/ui/achievements/AchievementRowUI.h"
#include "game/ui/achievements/AchievementsPopUp.h"
#include "tests/game/garage/GarageSceneTest.h"

using namespace velmora;

namespace {

class AchievementsScreenTest : public velmora_test::GarageSceneTest {
protected:
    // As start-up: the achievements with their helper, and the store-service manager behind their screen.
    void SetUp() override {
        // Both managers are set up before the scene opens, so they are in place when its objects
        // start.
        AchievementManager::Instance()->achievementHelper = std::make_shared<AchievementHelper>();
        GooglePlayManager::Instance();
        OpenGarage();
    }
    // The result points into the manager's taskList and is good only while that list is left
    // alone; null means that no task matched.
    static const TaskInfo* FirstTask(const std::function<bool(const TaskInfo&)>& matches) {
        for (const TaskInfo& task : AchievementManager::Instance()->taskList)
            if (matches(task)) return &task;
        return nullptr;
    }
    // Takes null as well, so a task that was not found and a row that is missing both end in the
    // caller's null check.
    static AchievementRowUI* Row(const TaskInfo* task) {
        for (AchievementRowUI* row : engine::Engine::Current().FindObjectsOfType<AchievementRowUI>())
            if (task && row->taskId == task->taskId) return row;
        return nullptr;
    }
    static std::string Shown(const engine::Ref<LocalizedUI>& label) { return label->text->text; }
};

TEST_F(AchievementsScreenTest, TheTrophyButtonListsEveryTaskAndACompletedOnePaysOnceWhenCollected) {
    AchievementManager* achievements = AchievementManager::Instance();
    SetCoins(100);
    Common()->UnlockMap(MapType::Endless);
    Common()->UnlockMap(MapType::Mars);
    // An input of 1 completes exactly one task, which the summary below counts as "1 /".
    achievements->DataInputForTask(TaskTypes::UnlockXMaps, 1);

    Click(engine->FindObjectOfType<AchievementsUI>()->GetComponent<engine::Button>());
    Step(2);
    EXPECT_EQ(recorder->Count("Achievement_Button_Clicked"), 1);
    auto* screen = engine->FindObjectOfType<AchievementsPopUp>();
    ASSERT_NE(screen, nullptr);
    // One row per task, so the list is not cut down to what fits on the screen.
    EXPECT_EQ(engine->FindObjectsOfType<AchievementRowUI>().size(), achievements->taskList.size());
    EXPECT_EQ(Shown(screen->summaryLabel), "1 / " + std::to_string(achievements->taskList.size()) + " COMPLETED");

    const TaskInfo* monster = FirstTask([](const TaskInfo& t) {
        // A task may have no CarName parameter, so the pointer is checked before its Value is
        // read.
        const TaskParameter* car = t.GetTaskParameter("CarName");
        return car && car->Value == "MonsterTruck";
    });
    ASSERT_NE(Row(monster), nullptr);
    // The stored name "MonsterTruck" is shown with a space, and 4000 is grouped with a point.
    EXPECT_EQ(Shown(Row(monster)->title), "Drive 4.000 m with the Monster Truck");

    // The first match in list order is the task completed by the input of 1 above.
    const TaskInfo* firstMap = FirstTask([](const TaskInfo& t) { return t.taskType == TaskTypes::UnlockXMaps; });
    AchievementRowUI* row = Row(firstMap);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->claimButton->gameObject()->activeSelf());
    EXPECT_EQ(row->claimText->text, "+" + std::to_string(firstMap->reward));
    EXPECT_FALSE(row->tick->activeSelf());
    Click(row->claimButton.Get());
    EXPECT_EQ(Coins(), 100 + firstMap->reward);
    EXPECT_FALSE(row->claimButton->gameObject()->activeSelf());
    EXPECT_TRUE(row->tick->activeSelf());
    // The button is inactive by now, but the click is sent to it all the same: claiming itself has
    // to refuse, or the coins would reach 100 plus twice the reward.
    Click(row->claimButton.Get());  // a second tap that got through
    EXPECT_EQ(Coins(), 100 + firstMap->reward);
}

}  // namespace

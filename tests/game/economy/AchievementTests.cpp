// Achievements: what a report does to each kind of task, which reports a task takes, the reward collected
// once, and what survives a broken task document or stored progress.
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/InventoryManager.h"
#include "tests/support/EngineTest.h"

#include "engine/assets/Resources.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"

#include <fstream>

namespace {

using engine::SecurePrefs;
using namespace velmora;
using T = TaskTypes;

// The reports in the tests tie the taskType numbers to the enum: 0 is DriveXMeters, 1
// DriveTotalXMeters, 3 DrawXMeters and 8 ContinueXTimes.
constexpr const char* kDocument = R"([
  {"taskId": 1, "taskType": 0, "target": 2000, "taskKey": "best", "taskParameters": [], "reward": 0},
  {"taskId": 2, "taskType": 1, "target": 2000, "taskKey": "total", "taskParameters": [], "reward": 0},
  {"taskId": 3, "taskType": 3, "target": 2000, "taskKey": "draw", "taskParameters": [], "reward": 0},
  {"taskId": 4, "taskType": 8, "target": 100, "taskKey": "continue", "taskParameters": [], "reward": 0}
])";

// Runs the achievements on two temporary folders: dataDir holds the stored progress and coins,
// resources the task document. A test writes the document, and stored progress if it needs any,
// before Launch or Relaunch, because both are read as the manager starts. Managers are reached
// through Instance(), so the static helpers work on whichever engine is running.
class AchievementTest : public velmora_test::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Prefs::Open(dataDir.path()));
        engine::Resources::SetRoot(resources.path());
        // The Json folder has to exist before WriteDocument, as a std::ofstream creates no folders
        // and would fail without a word.
        std::filesystem::create_directories(resources.path() / "Json");
    }
    void TearDown() override {
        engine::Prefs::Close();
        engine::Resources::SetRoot(ResourceDir());
    }

    void WriteDocument(const std::string& text) {
        // Opening truncates, so a second call replaces the document, and the temporary stream is
        // closed at the end of the statement, before a launch can read it.
        std::ofstream(resources.path() / "Json" / "Achievements_GooglePlay.json") << text;
    }
    void StoreProgress(const std::string& text) {
        SecurePrefs::SetString("AchievementData", text);
        SecurePrefs::Save();
    }

    // As start-up does: the store and the coins first, then the achievements with their helper.
    AchievementManager* Launch(int coins = 0) {
        DataManager::Instance();
        InventoryManager* inventory = InventoryManager::Instance();
        inventory->AddInventoryItem(InventoryItem(InventoryItemType::Coin, 999999));
        Step();
        // Zero means leave the coins as they were loaded, which Relaunch relies on to see what was
        // really saved. Setting them comes after the step and before the achievements are created
        // here, so a coin task reads this amount at start.
        if (coins) inventory->GetIntentoryItem(InventoryItemType::Coin)->SetValue(coins);
        AchievementManager::Instance()->achievementHelper = std::make_shared<AchievementHelper>();
        Step();
        return AchievementManager::Instance();
    }
    // A later launch: a new engine on what the device holds.
    AchievementManager* Relaunch() {
        // The old engine goes before the store is closed and reopened, so what was held in memory
        // alone is lost, as it is when a game quits. Pointers from an earlier Launch belong to the
        // old engine and must be replaced by the one returned.
        engine.reset();
        engine::Prefs::Close();
        EXPECT_TRUE(engine::Prefs::Open(dataDir.path()));
        engine = std::make_unique<engine::Engine>();
        engine->dataDirectory = dataDir.path();
        return Launch();
    }

    static int Coins() { return InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin); }
    static void SetCoins(int coins) {
        InventoryManager* inventory = InventoryManager::Instance();
        inventory->IncreaseInventoryItem(InventoryItemType::Coin, coins - Coins());
    }
    // Does not check for a missing task, so the id must be known. A stored record whose task did
    // not load still answers, which the broken-document test uses for task 2.
    static int ValueOf(int taskId) { return AchievementManager::Instance()->GetActiveTask(taskId)->currentValue; }
    static std::shared_ptr<CommonData> Common() { return DataManager::Instance()->GetData<CommonData>(); }

    velmora_test::TempDir resources;
};

TEST_F(AchievementTest, TheBestRunIsKeptWhileTheOtherCountsAddUp) {
    WriteDocument(kDocument);
    // Both tasks start at 800, so the first rows show a best that is kept and a total that grows
    // from a stored value, 800 + 500 = 1300.
    StoreProgress(R"([{"taskId": 1, "currentValue": 800, "isCompleted": false},
                      {"taskId": 2, "currentValue": 800, "isCompleted": false}])");
    AchievementManager* achievements = Launch();
    struct Report {
        T type;
        int amount;
        int best, total, drawn, continues;
    };
    const Report reports[] = {
        {T::DriveXMeters, 500, 800, 800, 0, 0},         // a shorter run leaves the best
        {T::DriveXMeters, 1200, 1200, 800, 0, 0},       // a longer one replaces it
        {T::DriveTotalXMeters, 500, 1200, 1300, 0, 0},  // totals add
        {T::DrawXMeters, 300, 1200, 1300, 300, 0},
        {T::DrawXMeters, 300, 1200, 1300, 600, 0},
        {T::ContinueXTimes, 1, 1200, 1300, 600, 1},
        {T::UnlockXCars, 1, 1200, 1300, 600, 1},  // a kind without a task changes nothing
    };
    for (const Report& r : reports) {
        achievements->DataInputForTask(r.type, r.amount);
        const std::string where = std::string(*engine::EnumToName(r.type)) + " " + std::to_string(r.amount);
        EXPECT_EQ(ValueOf(1), r.best) << where;
        EXPECT_EQ(ValueOf(2), r.total) << where;
        EXPECT_EQ(ValueOf(3), r.drawn) << where;
        EXPECT_EQ(ValueOf(4), r.continues) << where;
    }
    achievements->DataInputForTask(T::ContinueXTimes, 149);
    const ActiveTask* continues = achievements->GetActiveTask(4);
    EXPECT_TRUE(continues->isCompleted);
    EXPECT_FLOAT_EQ(continues->progress, 150) << "the per cent is not capped";
    EXPECT_FLOAT_EQ(achievements->GetActiveTask(1)->progress, 60);
}

TEST_F(AchievementTest, AWatchedReplayCountsForNothing) {
    WriteDocument(kDocument);
    AchievementManager* achievements = Launch();
    GameManager::Instance()->isSpectating = true;
    achievements->DataInputForTask(T::DriveTotalXMeters, 500);
    EXPECT_EQ(ValueOf(2), 0) << "the run counted when it was driven";
    GameManager::Instance()->isSpectating = false;
    // The same report again gives 500 and not 1000, so the first was dropped rather than put off.
    achievements->DataInputForTask(T::DriveTotalXMeters, 500);
    EXPECT_EQ(ValueOf(2), 500);
}

TEST_F(AchievementTest, CoinTasksFollowTheCoinsHeldNotTheCoinsEarned) {
    WriteDocument(R"([{"taskId": 9, "taskType": 9, "target": 5000, "taskKey": "coins", "taskParameters": []}])");
    AchievementManager* achievements = Launch(4000);
    EXPECT_EQ(ValueOf(9), 4000) << "read at start";
    SetCoins(3000);  // spent 1000, then earned 2000 over a few runs, each reported
    // 3000 + 500 + 700 + 800 = 5000. Adding the reported amounts to the 4000 read at start would
    // give 6000, so the value has to come from the inventory and not from the report.
    for (int earned : {500, 700, 800}) {
        SetCoins(Coins() + earned);
        achievements->DataInputForTask(T::CollectXCoins, earned);
    }
    EXPECT_EQ(ValueOf(9), 5000);
    EXPECT_TRUE(achievements->GetActiveTask(9)->isCompleted) << "5000 held at the moment of a report";
    EXPECT_TRUE(achievements->GetActiveTask(9)->isChanged);

    SetCoins(100);
    achievements->DataInputForTask(T::CollectXCoins, 0);
    EXPECT_EQ(ValueOf(9), 5000) << "a completed task takes no more reports";
}

TEST_F(AchievementTest, CoinsEarnedInTotalDoNotCompleteACoinTask) {
    WriteDocument(R"([{"taskId": 9, "taskType": 9, "target": 5000, "taskKey": "coins", "taskParameters": []}])");
    AchievementManager* achievements = Launch(1000);
    // Each round goes from 1000 to 2000, reports, and drops back to 1000. The reported amounts add
    // up to exactly the target, so a task that summed them would be complete here.
    for (int run = 0; run < 5; ++run) {
        SetCoins(Coins() + 1000);
        achievements->DataInputForTask(T::CollectXCoins, 1000);
        SetCoins(Coins() - 1000);  // and spent on a car
    }
    EXPECT_EQ(ValueOf(9), 2000) << "held at the last report";
    EXPECT_FALSE(achievements->GetActiveTask(9)->isCompleted) << "5000 earned, never 5000 held";
}

TEST_F(AchievementTest, AReportCountsOnlyForTasksWhoseParametersItMeets) {
    WriteDocument(R"([
      {"taskId": 1, "taskType": 2, "target": 9000, "taskKey": "tank",
       "taskParameters": [{"Name": "CarName", "Value": "Tank"}]},
      {"taskId": 2, "taskType": 2, "target": 9000, "taskKey": "any", "taskParameters": []},
      {"taskId": 3, "taskType": 2, "target": 9000, "taskKey": "tank on mars",
       "taskParameters": [{"Name": "CarName", "Value": "Tank"}, {"Name": "Map", "Value": "Mars"}]}
    ])");
    AchievementManager* achievements = Launch();
    struct Report {
        std::vector<std::string> parameters;
        int tank, any, tankOnMars;
    };
    // Parameters come as a flat list of name and value in turn. A task takes a report when all of
    // its own pairs are in it, in whatever order, and ignores extra ones: Map Mars with CarName
    // Tank adds 100 to all three tasks, while Tank alone leaves the Mars task at 0.
    const Report reports[] = {
        {{"CarName", "Tank"}, 100, 100, 0},
        {{"CarName", "Mini"}, 100, 200, 0},
        {{"CarName", "tank"}, 100, 300, 0},  // names compare exactly
        {{"Map", "Mars", "CarName", "Tank"}, 200, 400, 100},
        {{"CarName"}, 200, 500, 100},  // odd: counts as a report without parameters
        {{}, 200, 600, 100},
    };
    for (const Report& r : reports) {
        achievements->DataInputForTask(T::DriveXMetersWithYCar, 100, r.parameters);
        EXPECT_EQ(ValueOf(1), r.tank) << r.parameters.size();
        EXPECT_EQ(ValueOf(2), r.any) << r.parameters.size();
        EXPECT_EQ(ValueOf(3), r.tankOnMars) << r.parameters.size();
    }
    // The odd list is reported as an error but not thrown away: the task without parameters went
    // from 400 to 500 on it.
    EXPECT_TRUE(log.Contains("Wrong Parameter Count", engine::LogLevel::Error));
}

TEST_F(AchievementTest, OwnedThingsAreReadFromWhereTheGameKeepsThem) {
    WriteDocument(R"([
      {"taskId": 1, "taskType": 4, "target": 3, "taskKey": "maps", "taskParameters": []},
      {"taskId": 2, "taskType": 5, "target": 15, "taskKey": "cars", "taskParameters": []},
      {"taskId": 3, "taskType": 7, "target": 1, "taskKey": "share", "taskParameters": []},
      {"taskId": 4, "taskType": 6, "target": 1, "taskKey": "login", "taskParameters": []}
    ])");
    AchievementManager* achievements = Launch();
    EXPECT_EQ(ValueOf(1), 0) << "no map yet is not -1";
    // Counts leave out the first of a kind and stop at 0: no map gives 0, two maps give 1 and
    // three cars give 2.
    Common()->UnlockMap(MapType::Endless);
    Common()->UnlockMap(MapType::Earth);
    Common()->AddUnlockedCar(1);
    Common()->AddUnlockedCar(2);
    Common()->AddUnlockedCar(3);
    Common()->isSharedOnFacebook = true;
    // An amount of 1000 would complete the targets of 3 and 15 if it were used, so the small
    // values below show that the owned things are counted instead.
    for (T type : {T::UnlockXMaps, T::UnlockXCars, T::ShareResult, T::LoginWithFacebook})
        achievements->DataInputForTask(type, 1000);  // the amount does not matter
    EXPECT_EQ(ValueOf(1), 1) << "maps beyond the first";
    EXPECT_EQ(ValueOf(2), 2) << "cars beyond the first";
    EXPECT_EQ(ValueOf(3), 1);
    EXPECT_TRUE(achievements->GetActiveTask(3)->isCompleted);
    EXPECT_EQ(ValueOf(4), 0) << "never logged in to the social network";
}

TEST_F(AchievementTest, ARewardIsPaidOnceWhateverComesAfter) {
    WriteDocument(R"([
      {"taskId": 1, "taskType": 0, "target": 1000, "taskKey": "best", "taskParameters": [], "reward": 200},
      {"taskId": 2, "taskType": 9, "target": 1200, "taskKey": "coins", "taskParameters": [], "reward": 50},
      {"taskId": 3, "taskType": 10, "target": 1, "taskKey": "secret", "taskParameters": []}
    ])");
    // 1000 coins are 200 short of the coin task's target, which is exactly the first reward, so
    // collecting that reward has to complete the second task.
    AchievementManager* achievements = Launch(1000);
    EXPECT_FALSE(achievements->ClaimReward(1)) << "not complete yet";
    achievements->DataInputForTask(T::DriveXMeters, 1500);
    achievements->DataInputForTask(T::SecretAchievement, 1);
    EXPECT_EQ(Coins(), 1000) << "completing pays nothing by itself";
    EXPECT_TRUE(achievements->GetActiveTask(1)->HasRewardToClaim());
    EXPECT_FALSE(achievements->GetActiveTask(3)->HasRewardToClaim()) << "a task without coins";
    EXPECT_FALSE(achievements->ClaimReward(3));

    EXPECT_TRUE(achievements->ClaimReward(1));
    EXPECT_EQ(Coins(), 1200);
    EXPECT_TRUE(achievements->GetActiveTask(2)->isCompleted) << "the coins collected count for the coin task at once";
    EXPECT_FALSE(achievements->ClaimReward(1));
    for (int again : {1500, 3000}) achievements->DataInputForTask(T::DriveXMeters, again);
    EXPECT_FALSE(achievements->ClaimReward(1));
    EXPECT_EQ(Coins(), 1200);

    // Coins and the collected mark are on the disk together, with no other save: a relaunch pays nothing.
    achievements = Relaunch();
    EXPECT_EQ(Coins(), 1200);
    EXPECT_TRUE(achievements->GetActiveTask(1)->isCompleted && achievements->GetActiveTask(1)->isRewarded);
    EXPECT_FALSE(achievements->ClaimReward(1));
    EXPECT_EQ(Coins(), 1200);
    EXPECT_TRUE(achievements->ClaimReward(2)) << "the coin task's own reward is still there";
    EXPECT_EQ(Coins(), 1250);
}

TEST_F(AchievementTest, ATaskNewToTheDocumentStartsAtZeroOrAtWhatIsKeptElsewhere) {
    WriteDocument(R"([{"taskId": 1, "taskType": 0, "target": 1000, "taskKey": "best", "taskParameters": []}])");
    AchievementManager* achievements = Launch(3000);
    achievements->DataInputForTask(T::DriveXMeters, 600);
    achievements->SaveData();
    InventoryManager::Instance()->SaveData();
    WriteDocument(R"([
      {"taskId": 1, "taskType": 0, "target": 1000, "taskKey": "best", "taskParameters": []},
      {"taskId": 2, "taskType": 9, "target": 2000, "taskKey": "coins", "taskParameters": [], "reward": 100},
      {"taskId": 3, "taskType": 1, "target": 9000, "taskKey": "total", "taskParameters": []}
    ])");
    achievements = Relaunch();
    EXPECT_EQ(ValueOf(1), 600);
    EXPECT_EQ(ValueOf(3), 0) << "a task new to the document";
    EXPECT_TRUE(achievements->GetActiveTask(2)->isCompleted) << "3000 held at start";
    // Completed at start without a report, the coin task still waits for ClaimReward; a payment by
    // itself would make this 3100.
    EXPECT_EQ(Coins(), 3000);
}

TEST_F(AchievementTest, ABrokenTaskDocumentSaysWhereAndLosesNoProgress) {
    const std::string good = R"({"taskId": 1, "taskType": 0, "target": 1000, "taskKey": "best", "taskParameters": []})";
    struct Case {
        std::string document;
        std::string logged;  // names the file and the place
        std::vector<int> tasks;
    };
    // The good task stands at index 0 and the second entry at index 1, which is the /1 in the
    // messages. A text that is no list at all loads nothing; one bad entry is skipped and its
    // neighbour stays. A repeated id keeps the first.
    const Case cases[] = {
        {"[" + good + ",", "Json/Achievements_GooglePlay: malformed JSON", {}},
        {R"({"taskId": 1})", "Json/Achievements_GooglePlay at /: expected a list", {}},
        {"[" + good + R"(, {"taskId": 2, "taskType": 1, "target": "ten"}])", "Json/Achievements_GooglePlay at /1/target", {1}},
        {"[" + good + R"(, {"taskId": 2, "taskType": 1, "target": 0}])", "a target of at least 1", {1}},
        {"[" + good + R"(, {"taskId": 2, "taskType": 42, "target": 5}])", "Json/Achievements_GooglePlay at /1: a task needs a known taskType", {1}},
        {"[" + good + R"(, {"taskId": 2, "taskType": 1, "target": 5, "taskParameters": [{"Name": 7}]}])",
         "Json/Achievements_GooglePlay at /1/taskParameters/0/Name", {1}},
        {"[" + good + "," + good + "]", "the taskId 1 twice", {1}},
    };
    // Written without spaces and in the manager's own key order, because the saved text is
    // compared with it character by character below.
    const std::string stored =
        R"([{"taskId":1,"currentValue":700,"isCompleted":false,"isRewarded":false},)"
        R"({"taskId":2,"currentValue":40,"isCompleted":false,"isRewarded":false}])";
    for (const Case& c : cases) {
        StoreProgress(stored);
        WriteDocument(c.document);
        AchievementManager* achievements = Relaunch();
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << c.document;
        std::vector<int> loaded;
        for (const TaskInfo& task : achievements->taskList) loaded.push_back(task.taskId);
        EXPECT_EQ(loaded, c.tasks) << c.document;
        achievements->DataInputForTask(T::DriveTotalXMeters, 500);  // a task that did not load takes no reports
        // Still the stored 40 and not 540. The record is held although its task did not load, and
        // SaveData has to write it back with the others.
        EXPECT_EQ(ValueOf(2), 40) << c.document;
        achievements->SaveData();
        EXPECT_EQ(SecurePrefs::GetString("AchievementData"), stored) << "every record stays as it was: " << c.document;
        // The log carries on over relaunches, so an error from one case could otherwise satisfy
        // the next.
        log.Clear();
    }
}

TEST_F(AchievementTest, UnreadableStoredProgressIsKeptAsideAndTheReadableRecordsStay) {
    WriteDocument(kDocument);
    // Only the second record is unreadable. Its index in the list gives the /1 in the message, the
    // whole text is copied aside unchanged, and the first record is used.
    const std::string broken = R"([{"taskId": 1, "currentValue": 700, "isCompleted": false}, {"taskId": 2, "currentValue": "lots"}])";
    StoreProgress(broken);
    AchievementManager* achievements = Launch();
    EXPECT_TRUE(log.Contains("stored entry 'AchievementData' at /1/currentValue", engine::LogLevel::Error));
    EXPECT_EQ(SecurePrefs::GetString("AchievementData_Unreadable"), broken);
    EXPECT_EQ(ValueOf(1), 700);
    EXPECT_EQ(ValueOf(2), 0);
    EXPECT_EQ(achievements->activeTaskList.size(), 4u);

    // The copies get the first free name: AchievementData_Unreadable, then the same with 2, then
    // with 3.
    StoreProgress("not json");
    achievements = Relaunch();
    EXPECT_EQ(SecurePrefs::GetString("AchievementData_Unreadable2"), "not json") << "an earlier one is not overwritten";
    EXPECT_EQ(SecurePrefs::GetString("AchievementData_Unreadable"), broken);
    EXPECT_EQ(achievements->activeTaskList.size(), 4u);

    // A repeated id also sends the full text aside, though each record can be read by itself; the
    // 5 is used and the 9 survives in the copy.
    const std::string twice = R"([{"taskId": 1, "currentValue": 5}, {"taskId": 1, "currentValue": 9}])";
    StoreProgress(twice);
    Relaunch();
    EXPECT_EQ(ValueOf(1), 5) << "the first record of an id";
    EXPECT_EQ(SecurePrefs::GetString("AchievementData_Unreadable3"), twice);
}

}  // namespace

// An attempt is recorded as it is driven and drives again to the same end: the line controller's commands
// replayed at their fixed steps, with the recorded car, seed and help, come to the same distance, coins,
// flips and stars, on levels and an endless run; and the best run's ghost beside an attempt changes nothing.
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/SecurePrefs.h"
#include "game/core/data/LevelData.h"
#include "engine/render/Screen.h"
#include "game/dev/Autoplayer.h"
#include "game/drawing/LineDrawController.h"
#include "game/garage/CarManager.h"
#include "game/drawing/ReplayFile.h"
#include "game/level/BestRunData.h"
#include "game/level/DriveRecorder.h"
#include "game/level/GhostCar.h"
#include "game/level/ReplayManager.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

class ReplayTest : public LevelSceneTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        DataManager::Instance()->AddDataType<BestRunData>(BestRunData::DATA_KEY);  // as start-up registers it
        StartLevelManagers();
        auto common = DataManager::Instance()->GetData<CommonData>();
        for (TutorialType type : {TutorialType::Starter, TutorialType::DrawBlocker, TutorialType::ClearLines})
            common->CompleteTutorial(type);
    }

    static void SelectCar(const std::string& name) {
        CarManager* cars = CarManager::Instance();
        for (const CarInfo& info : cars->carList)
            if (info.PrefabName == name) return cars->SelectCar(ActiveCarInfo{.activeCarId = info.Id});
        FAIL() << "no car " << name;
    }

    static ReplayManager* Replays() { return ReplayManager::Instance(); }
    static DriveRecorder* Recorder() { return engine::Engine::Current().FindObjectOfType<DriveRecorder>(); }

    // Drives the scene now loaded until the attempt ends (a level) or for `seconds` (an endless run), and
    // answers the attempt as its recorder has it then.
    DriveReplay DriveToTheEnd(bool endless, double seconds = 150) {
        if (endless) {  // up to the same fixed step of the drive
            auto steps = uint32_t(seconds * 60);
            EXPECT_TRUE(StepUntil([&] { return LineDrawController::Find()->driveStep >= steps; }, seconds + 10));
            return Recorder()->Snapshot(Recorder()->CurrentResult());
        }
        EXPECT_TRUE(StepUntil([] { return ReplayManager::Instance()->lastAttempt.has_value(); }, seconds));
        return Replays()->lastAttempt.value_or(DriveReplay{});
    }

    DriveReplay Record(bool endless, double seconds = 150) {
        Replays()->lastAttempt.reset();
        engine->LoadSceneNow(VelmoraConstants::SCENE_GAME);
        EXPECT_TRUE(StepUntil([&] { return Car() && Car()->isActive; }, 5));
        auto* autoplayer = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
        autoplayer->input = input;
        return DriveToTheEnd(endless, seconds);
    }

    // The recording driven again by its commands; `withGhost` adds the best run's ghost beside it.
    DriveReplay Replay(const DriveReplay& recording, double seconds = 150, const DriveReplay* ghostOf = nullptr) {
        Replays()->lastAttempt.reset();
        EXPECT_TRUE(Replays()->Watch(recording, false));
        engine->LoadSceneNow(VelmoraConstants::SCENE_GAME);
        EXPECT_TRUE(StepUntil([&] { return Car() != nullptr && Car()->IsPrepared(); }, 5));
        if (ghostOf) {
            EXPECT_NE(GhostCar::Create(*Car(), *ghostOf), nullptr);
        }
        DriveReplay driven = DriveToTheEnd(recording.IsEndless(), seconds);
        Replays()->StopWatching();
        return driven;
    }

    static void ExpectSameDrive(const DriveReplay& recorded, const DriveReplay& replayed, const std::string& what) {
        EXPECT_EQ(replayed.result.distance, recorded.result.distance) << what;
        EXPECT_EQ(replayed.result.coins, recorded.result.coins) << what;
        EXPECT_EQ(replayed.result.flips, recorded.result.flips) << what;
        EXPECT_EQ(replayed.result.stars, recorded.result.stars) << what;
        EXPECT_EQ(replayed.result.ending, recorded.result.ending) << what;
        EXPECT_EQ(replayed.commands.size(), recorded.commands.size()) << what;
        EXPECT_EQ(replayed.ghost, recorded.ghost) << what << ": the car took another path";
    }
};

TEST_F(ReplayTest, ALevelAttemptReplaysToTheSameResult) {
    const std::pair<int, const char*> drives[] = {{1, "Mini"}, {9, "Tank"}, {17, "MonsterTruck"}};
    for (const auto& [levelId, carName] : drives) {
        SelectCar(carName);
        GameManager::Instance()->SelectLevel(*LevelManager::Instance()->GetLevelInfo(levelId));
        DriveReplay recorded = Record(false);
        std::string what = "level " + std::to_string(levelId) + " in the " + carName;
        ASSERT_EQ(recorded.level, levelId) << what;
        ASSERT_GT(recorded.commands.size(), 10u) << what << ": the autoplayer drew";
        EXPECT_EQ(recorded.result.ending, "finished") << what;
        SelectCar("Hot");  // the replay drives its own car whatever is selected now
        ExpectSameDrive(recorded, Replay(recorded), what);
    }
}

TEST_F(ReplayTest, AnEndlessRunReplaysToTheSameDistanceCoinsAndFlips) {
    SelectCar("SportsVan");
    GameManager::Instance()->selectedLevel = nullptr;
    GameManager::Instance()->SelectMap(MapType::Mars);
    DriveReplay recorded = Record(true, 40);
    ASSERT_TRUE(recorded.IsEndless());
    ASSERT_GT(recorded.result.distance, 50) << "the run got going";
    ExpectSameDrive(recorded, Replay(recorded, 40), "Mars endless run");
}

// A phone's frames are uneven; the replay gives the drive those frames back, whatever its own are.
TEST_F(ReplayTest, AnAttemptOnUnevenFramesReplaysOnSteadyOnes) {
    SelectCar("Mini");
    GameManager::Instance()->SelectLevel(*LevelManager::Instance()->GetLevelInfo(2));
    Replays()->lastAttempt.reset();
    engine->LoadSceneNow(VelmoraConstants::SCENE_GAME);
    ASSERT_TRUE(StepUntil([&] { return Car() && Car()->isActive; }, 5));
    std::function<double(double)> keeper = engine->frameClock;
    ASSERT_TRUE(keeper) << "the drive keeps its frames";
    int frame = 0;
    engine->frameClock = [keeper, &frame](double) {
        ++frame;
        return keeper(frame % 7 == 0 ? 0.041 : frame % 3 == 0 ? 0.0205 : 0.0139);
    };
    engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>()->input = input;
    DriveReplay recorded = DriveToTheEnd(false);
    ASSERT_EQ(recorded.result.ending, "finished");
    ASSERT_GT(recorded.frameLengths.size(), 6u) << "the uneven frames were kept";
    ExpectSameDrive(recorded, Replay(recorded), "level 2 on uneven frames");
}

TEST_F(ReplayTest, TheBestRunsGhostNeverChangesTheAttempt) {
    SelectCar("Suv");
    GameManager::Instance()->SelectLevel(*LevelManager::Instance()->GetLevelInfo(4));
    DriveReplay recorded = Record(false);
    ASSERT_EQ(recorded.result.ending, "finished");
    const DriveReplay* best = Replays()->BestRun(4, recorded.map);
    ASSERT_NE(best, nullptr) << "a finished attempt is kept as the level's best";
    DriveReplay ghost = *best;
    ExpectSameDrive(recorded, Replay(recorded, 150, &ghost), "with the ghost beside it");
    ExpectSameDrive(recorded, Replay(recorded), "without the ghost");
}

TEST_F(ReplayTest, ANewAttemptDrivesBesideTheBestRunsGhost) {
    SelectCar("Mini");
    GameManager::Instance()->SelectLevel(*LevelManager::Instance()->GetLevelInfo(1));
    DriveReplay first = Record(false);
    ASSERT_EQ(first.result.ending, "finished");
    engine->LoadSceneNow(VelmoraConstants::SCENE_GAME);
    ASSERT_TRUE(StepUntil([&] { return Car() && Car()->isActive; }, 5));
    auto* ghost = engine::Engine::Current().FindObjectOfType<GhostCar>();
    ASSERT_NE(ghost, nullptr) << "the second attempt has the first as its ghost";
    EXPECT_TRUE(ghost->GetComponentsInChildren<engine::Collider2D>().empty()) << "the ghost touches nothing";
    EXPECT_TRUE(ghost->GetComponentsInChildren<engine::Rigidbody2D>().empty());
    StepSeconds(3);
    EXPECT_GT(ghost->transform().GetChild(0)->position().x, 3) << "the ghost drives along its run";
}

// Watching the best run again from the results earns nothing and counts for nothing: the coins it picks up
// are taken back, the level's attempts and best stay as they were; a restart afterwards is the player's.
TEST_F(ReplayTest, WatchingTheBestRunEarnsAndCountsNothing) {
    SelectCar("Mini");
    GameManager::Instance()->SelectLevel(*LevelManager::Instance()->GetLevelInfo(1));
    DriveReplay first = Record(false);
    ASSERT_GT(first.result.coins, 0);
    auto* inventory = InventoryManager::Instance();
    const int coins = inventory->GetInventoryItem(InventoryItemType::Coin);
    const int attempts = LevelManager::Instance()->GetLevelScoreData(1).playCount;
    const int mapPlays = ScoreManager::Instance()->GetPlayCount(first.map);

    Replays()->lastAttempt.reset();
    ASSERT_TRUE(Replays()->Watch(*Replays()->BestRun(1, first.map)));
    ASSERT_TRUE(StepUntil([] { return Replays()->lastAttempt.has_value(); }, 150));
    EXPECT_EQ(Replays()->lastAttempt->result.coins, first.result.coins) << "the watched drive is the same drive";
    StepSeconds(3);  // the results pop up and pay their bonus
    inventory->SaveData();
    EXPECT_EQ(engine::SecurePrefs::GetInt("Inventory_Coin"), coins) << "what is stored never holds the watched coins";
    EXPECT_EQ(LevelManager::Instance()->GetLevelScoreData(1).playCount, attempts);
    EXPECT_EQ(ScoreManager::Instance()->GetPlayCount(first.map), mapPlays);

    Rally()->RestartRally();
    EXPECT_EQ(inventory->GetInventoryItem(InventoryItemType::Coin), coins) << "the coins are put back";
    EXPECT_FALSE(Replays()->IsWatching());
    EXPECT_FALSE(LineDrawController::Find()->IsPlayingBack()) << "the restart is the player's to draw";
    EXPECT_FALSE(GameManager::IsSpectating());
}

// The attempt just ended goes to a file in the data directory that reads back whole; a kept best run of
// another physics version is dropped instead of being shown or watched wrong.
TEST_F(ReplayTest, AnAttemptIsExportedWholeAndAnOutdatedBestRunIsDropped) {
    engine->dataDirectory = dataDir.path();
    SelectCar("Mini");
    GameManager::Instance()->SelectLevel(*LevelManager::Instance()->GetLevelInfo(1));
    DriveReplay recorded = Record(false);
    std::filesystem::path written;
    ASSERT_EQ(Replays()->ExportLastAttempt(&written), "");
    EXPECT_EQ(written.parent_path(), dataDir.path() / ReplayManager::EXPORT_FOLDER);
    ReplayRead read = ReadReplayFile(written);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->result, recorded.result);
    EXPECT_EQ(read.replay->commands.size(), recorded.commands.size());

    auto store = DataManager::Instance()->GetData<BestRunData>();
    DriveReplay& kept = store->runs.at(BestRunData::RunKey(1, recorded.map));
    kept.physicsVersion = DriveReplay::kPhysicsVersion + 1;
    kept.Seal();
    EXPECT_EQ(Replays()->BestRun(1, recorded.map), nullptr);
    EXPECT_TRUE(store->runs.empty());
}

}  // namespace
}  // namespace velmora_test

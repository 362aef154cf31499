// The level catalogue and the player's progress through it: results recorded attempt by attempt, the
// star bonus, the per-map play counts and best distances, and the shipped catalogue itself.
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/json/Record.h"
#include "engine/prefs/SecurePrefs.h"
#include "game/core/data/LevelData.h"
#include "game/core/data/ScoreData.h"
#include "game/level/LevelBackgroundController.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora_test {
namespace {

using namespace velmora;

// Only the managers are started here and no game scene is loaded, so each test hands results
// straight to LevelManager and ScoreManager instead of driving for them.
class LevelProgressTest : public LevelSceneTest {
protected:
    // StartLevelManagers asserts that both managers become ready. A fatal failure during SetUp
    // makes googletest skip the test body, so no test runs on half-loaded managers.
    void SetUp() override { StartLevelManagers(); }
    static LevelManager* Levels() { return LevelManager::Instance(); }
};

TEST_F(LevelProgressTest, AFirstLaunchStandsAtLevelOneWithAnEmptyRecord) {
    EXPECT_EQ(Levels()->GetCurrentLevel(), 1);
    ASSERT_TRUE(Levels()->levelData->levelDict.count(1));
    const PlayerLevelScore& first = Levels()->GetLevelScoreData(1);
    EXPECT_EQ(first.playCount + first.maxScore + first.starCount + first.firstSucceed, 0);
    ScoreManager::Instance()->IncreasePlayCount(MapType::Earth);
    EXPECT_EQ(Levels()->GetTotalPlayCount(), 1) << "the score manager's count alone";
}

TEST_F(LevelProgressTest, AttemptsAreCountedAndTheFirstSuccessUnlocksTheNextLevelOnce) {
    // The failed attempts score 40, 41 and 42, so the best is already 42 when the success arrives
    // with only 30.
    for (int i = 0; i < 3; ++i) Levels()->ReportGameResult(1, 40 + i, 2, false);
    EXPECT_EQ(Levels()->GetLevelScoreData(1).starCount, 0) << "stars of failed attempts are never stored";
    Levels()->ReportGameResult(1, 30, 2, true);
    // This reference is read again after the next report, so the entry has to stay in place while
    // further results are recorded.
    PlayerLevelScore& one = Levels()->GetLevelScoreData(1);
    EXPECT_EQ(one.playCount, 4);
    // firstSucceed holds the number of the attempt that first succeeded, not a flag: three
    // failures and then a success give 4.
    EXPECT_EQ(one.firstSucceed, 4);
    EXPECT_EQ(one.maxScore, 42) << "failed attempts count for the best score";
    EXPECT_EQ(one.starCount, 2);
    EXPECT_EQ(Levels()->GetCurrentLevel(), 2);
    ASSERT_EQ(recorder->Count("LevelCompleted_1"), 1);
    EXPECT_EQ(recorder->Find("LevelCompleted_1")->parameters.at("SucceedAt"), LogValue("4"));

    // A second success on a finished level raises the play count and the best score, but must not
    // move the current level on or log the completion again.
    Levels()->ReportGameResult(1, 90, 1, true);
    EXPECT_EQ(one.playCount, 5);
    EXPECT_EQ(one.firstSucceed, 4);
    EXPECT_EQ(one.starCount, 2) << "fewer stars than stored leave the best";
    EXPECT_EQ(one.maxScore, 90);
    EXPECT_EQ(Levels()->GetCurrentLevel(), 2);
    EXPECT_EQ(recorder->Count("LevelCompleted_1"), 1);
}

TEST_F(LevelProgressTest, TheStarBonusPaysOnlyForStarsBeyondTheBestAndMoreForEachLaterOne) {
    GameManager::Instance()->firebaseSettings.LevelScoreBonus = 10;
    // Both sums here fit level x LevelScoreBonus x star number, added up over the new stars. Level
    // 1 with none stored pays 10 + 20 + 30 = 60; level 5 with one stored pays 5 x (20 + 30) = 250.
    EXPECT_EQ(Levels()->CalculateLevelStarBonus(1, 3), 10 + 20 + 30);
    Levels()->GetLevelScoreData(5).starCount = 1;
    EXPECT_EQ(Levels()->CalculateLevelStarBonus(5, 3), 250);
    EXPECT_EQ(Levels()->CalculateLevelStarBonus(5, 1), 0);
    EXPECT_EQ(Levels()->CalculateLevelStarBonus(5, 0), 0);
}

TEST_F(LevelProgressTest, PastTheLastLevelTheCurrentLevelHasNoEntry) {
    int last = Levels()->GetMaxLevel();
    // Levels are finished in order from 1, so each success unlocks the next one.
    for (int level = 1; level <= last; ++level) Levels()->ReportGameResult(level, 100, 1, true);
    // Finishing the last level still moves the number on, so the current level can be one more
    // than GetMaxLevel.
    EXPECT_EQ(Levels()->GetCurrentLevel(), last + 1);
    EXPECT_EQ(Levels()->GetLevelInfo(0), nullptr);
    EXPECT_NE(Levels()->GetLevelInfo(last), nullptr);
}

TEST_F(LevelProgressTest, AnUnreadableCatalogueIsReportedAndLeavesNoLevels) {
    // The cases are empty text, an object where a list belongs, an id of the wrong type, and a
    // well-formed list without levels, which counts as a failure too.
    for (const char* text : {"", "{\"levelId\": 1}", "[{\"levelId\": \"one\"}]", "[]"}) {
        EXPECT_FALSE(Levels()->ReadCatalogue(text, "broken")) << text;
        // SetUp has already loaded the shipped levels, so a failed read must also clear what was
        // there before.
        EXPECT_TRUE(Levels()->levelInfoList.empty()) << text;
    }
    EXPECT_TRUE(log.Contains("LevelManager :: the level catalogue 'broken' could not be read", engine::LogLevel::Error));
}

TEST_F(LevelProgressTest, PlayCountsAndBestDistancesAreKeptPerMap) {
    ScoreManager* scores = ScoreManager::Instance();
    for (MapType map : {MapType::Earth, MapType::Mars, MapType::StoneAge, MapType::Endless}) {
        EXPECT_EQ(scores->GetPlayCount(map), 0);
        EXPECT_EQ(scores->GetPlayerScore(map).maxDistance, 0);
    }
    scores->UpdateMaxDistance(MapType::Mars, 300);
    // The shorter distance comes second on purpose: it must not lower the stored 300.
    scores->UpdateMaxDistance(MapType::Mars, 250);
    EXPECT_EQ(scores->GetPlayerScore(MapType::Mars).maxDistance, 300);
    scores->IncreasePlayCount(MapType::Mars);
    // Read from the score record itself, to show that the count lands in the entry of its own map.
    EXPECT_EQ(scores->scoreData->GetScoreData(MapType::Mars).playCount, 1);
}

TEST_F(LevelProgressTest, APlayerFromBeforeTheScoreRecordKeepsTheOldBests) {
    engine::SecurePrefs::SetString("MaxScore_Earth", R"({"mapType":0,"maxDistance":412.5,"playCount":7})");
    ScoreManager* scores = ScoreManager::Instance();
    // SetUp loaded the scores before the old key existed, so they have to be loaded again to take
    // it over.
    scores->LoadData();  // the store holds no score record here
    EXPECT_FLOAT_EQ(scores->GetPlayerScore(MapType::Earth).maxDistance, 412.5f);
    EXPECT_EQ(scores->GetPlayCount(MapType::Earth), 7);
    // Only Earth was given an old record, so Mars must still start from zero.
    EXPECT_EQ(scores->GetPlayCount(MapType::Mars), 0);
}

// The shipped levels: 15 on each map in order, every one with its terrain, sound targets, every kind of
// target somewhere, and the level that opens the endless mode among them.
TEST_F(LevelProgressTest, TheShippedCatalogueHoldsFortyFiveLevelsEachWithItsTerrain) {
    const auto& list = Levels()->levelInfoList;
    ASSERT_EQ(list.size(), 45u);
    std::set<GameTargetType> kinds;
    for (size_t i = 0; i < list.size(); ++i) {
        const LevelInfo& level = list[i];
        EXPECT_EQ(level.levelId, int(i + 1));
        // Integer division ties the order of the list to the values of MapType: index 14 (level
        // 15) is still on map 0, index 15 (level 16) is the first on map 1.
        EXPECT_EQ(level.mapType, MapType(i / 15)) << "level " << level.levelId;
        EXPECT_TRUE(engine::Resources::Locate(LevelBackgroundController::TerrainPath(level.levelId),
                                              engine::Prefab::Extensions()))
            << "level " << level.levelId << " has no terrain";
        // This set starts empty for each level and catches a target type listed twice, as insert
        // then answers false. The outer set gathers the types of the whole catalogue for the check
        // after the loop.
        std::set<GameTargetType> own;
        for (const LevelTarget& target : level.targetList) {
            EXPECT_GT(target.target, 0) << "level " << level.levelId;
            EXPECT_TRUE(own.insert(target.targetType).second) << "level " << level.levelId << " repeats a target";
            kinds.insert(target.targetType);
        }
    }
    for (GameTargetType kind : {GameTargetType::CollectCoins, GameTargetType::Flip, GameTargetType::DrawLimit,
                                GameTargetType::TimeLimit})
        EXPECT_TRUE(kinds.count(kind)) << "no level has target " << int(kind);
    const MapInfo* endless = GameManager::Instance()->firebaseSettings.GetMapInfo(MapType::Endless);
    ASSERT_NE(endless, nullptr);
    // The endless map names the level it requires by id, so that id has to exist in the catalogue.
    EXPECT_NE(Levels()->GetLevelInfo(endless->levelRequirement), nullptr);
}

}  // namespace
}  // namespace velmora_test

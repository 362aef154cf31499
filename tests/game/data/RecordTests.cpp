// The player records' own operations.
#include "game/core/data/AdData.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/LevelData.h"
#include "game/core/data/ScoreData.h"
#include "game/core/settings/FirebaseSettings.h"
#include "game/platform/Platform.h"
#include "game/platform/ScriptedPlatformInfo.h"
#include "tests/support/EngineTest.h"

#include "engine/json/Record.h"

namespace {

using namespace velmora;
using RecordTest = velmora_test::EngineTest;

TEST_F(RecordTest, OwnedListsHoldEachEntryOnce) {
    CommonData common;
    common.UnlockMap(MapType::Endless);
    common.UnlockMap(MapType::Earth);
    common.UnlockMap(MapType::Endless);
    // The order is that of the first unlock, and the second unlock of Endless neither adds nor
    // moves an entry.
    EXPECT_EQ(common.unlockedMaps, (std::vector<MapType>{MapType::Endless, MapType::Earth}));
    EXPECT_FALSE(common.IsMapUnlocked(MapType::Mars));
    common.AddUnlockedCar(1);
    common.AddUnlockedCar(1);
    EXPECT_EQ(common.unlockedCarList.size(), 1u);
    EXPECT_TRUE(common.IsCarUnlocked(1));
}

TEST_F(RecordTest, NextCoinRewardIsTheFirstUncollectedInListOrder) {
    FirebaseSettings settings;
    // The ids are deliberately out of order, so that list order, id order and order of collection
    // give different answers.
    settings.CoinRewardList = {{5, 100, 10}, {2, 200, 20}, {9, 300, 30}};
    CommonData common;
    common.CollectCoinReward(2);
    ASSERT_NE(common.GetNextCoinReward(settings), nullptr);
    // With 2 collected, 5 is next because it stands first. Once 5 is collected too, the search
    // passes over 2 and reaches 9.
    EXPECT_EQ(common.GetNextCoinReward(settings)->Id, 5);
    common.CollectCoinReward(5);
    EXPECT_EQ(common.GetNextCoinReward(settings)->Id, 9);
    common.CollectCoinReward(9);
    // Collecting twice leaves one entry, so the list ends at three for the rewards 2, 5 and 9.
    common.CollectCoinReward(9);
    EXPECT_EQ(common.GetNextCoinReward(settings), nullptr);
    EXPECT_FALSE(common.HasCoinRewardAvailable(settings));
    EXPECT_EQ(common.collectedCoinRewards.size(), 3u);
}

TEST_F(RecordTest, CompletingATutorialAppendsOneEntry) {
    CommonData common;
    // A tutorial never touched has no entry at all, and the completed check has to treat that null
    // as not completed.
    EXPECT_EQ(common.GetTutorialInfo(TutorialType::Booster), nullptr);
    EXPECT_FALSE(common.IsTutorialCompleted(TutorialType::Booster));
    common.CompleteTutorial(TutorialType::Booster);
    common.CompleteTutorial(TutorialType::Booster);
    ASSERT_EQ(common.tutorialInfoList.size(), 1u);
    EXPECT_TRUE(common.IsTutorialCompleted(TutorialType::Booster));
    // An entry may exist with its flag false, so the presence of an entry alone does not mean
    // completed.
    common.tutorialInfoList.push_back({TutorialType::Starter, false});
    EXPECT_FALSE(common.IsTutorialCompleted(TutorialType::Starter)) << "an entry that is not completed";
}

TEST_F(RecordTest, PerMapAndPerLevelRecordsAreMadeOnFirstRead) {
    ScoreData score;
    // The first read inserts an entry already carrying its map, and later reads return that same
    // entry, so the counts and distances below add up in one place.
    score.GetScoreData(MapType::Mars).playCount = 2;
    score.GetScoreData(MapType::Earth).playCount = 3;
    score.GetScoreData(MapType::Mars).UpdateMaxDistance(10);
    // A shorter drive must not lower the record: 10 stays after 5.
    score.GetScoreData(MapType::Mars).UpdateMaxDistance(5);
    EXPECT_EQ(score.GetScoreData(MapType::Mars).mapType, MapType::Mars);
    EXPECT_FLOAT_EQ(score.GetScoreData(MapType::Mars).maxDistance, 10);
    EXPECT_EQ(score.GetTotalPlayCount(), 5);
    LevelData level;
    level.GetLevelScore(3).playCount = 4;
    level.GetLevelScore(1).playCount = 1;
    EXPECT_EQ(level.levelDict.size(), 2u);
    EXPECT_EQ(level.GetTotalPlayCount(), 5);
    // Four plays without a recorded success do not count as one.
    EXPECT_FALSE(level.GetLevelScore(3).IsSucceed());
}

TEST_F(RecordTest, AdRecordIsStampedWithThePlatformClock) {
    auto clock = std::make_shared<ScriptedPlatformInfo>();
    // The clock must be installed before the AdData is made, because its constructor takes the
    // time stamp. The scripted clock gives a fixed moment, which allows comparing the exact text.
    Platform::SetInfo(clock);
    AdData ad;
    EXPECT_EQ(ad.interstitialTime, "2023-11-14T22:13:20Z");
    EXPECT_EQ(engine::ToJson(ad), R"({"interstitialLevel":1,"interstitialTime":"2023-11-14T22:13:20Z","lastAdShowedSession":0})");
}

}  // namespace

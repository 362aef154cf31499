// When the results buttons ask for a rating: another AskPeriod games after the last prompt, never after
// the player has rated, and only after a best when the settings say so.
#include "game/core/data/CommonData.h"
#include "game/core/data/LevelData.h"
#include "game/ui/results/RatePrompt.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

namespace velmora_test {
namespace {

using namespace velmora;

class RatePromptTest : public LevelSceneTest {
protected:
    void SetUp() override {
        StartLevelManagers();
        GameManager::Instance()->firebaseSettings.RateUsInfo = {5, false};
        Common().rateUsValue = 10;
    }
    static CommonData& Common() { return *DataManager::Instance()->GetData<CommonData>(); }
    static void Played(int games) {
        int& count = LevelManager::Instance()->GetLevelScoreData(1).playCount;
        count += games - RatePrompt::TotalPlayCount();
        ASSERT_EQ(RatePrompt::TotalPlayCount(), games);
    }
};

TEST_F(RatePromptTest, SixteenGamesAskAndMarkTheCountFifteenDoNot) {
    Played(15);
    EXPECT_FALSE(RatePrompt::CheckRateUsPeriod(false)) << "15 is not past 10 + 5";
    EXPECT_EQ(Common().rateUsValue, 10);
    Played(16);
    EXPECT_TRUE(RatePrompt::CheckRateUsPeriod(false));
    EXPECT_EQ(Common().rateUsValue, 16) << "the next prompt waits a whole period";
    EXPECT_FALSE(RatePrompt::CheckRateUsPeriod(false));
}

TEST_F(RatePromptTest, NeverAfterRatingAndOnlyAfterABestWhenAsked) {
    Played(30);
    GameManager::Instance()->firebaseSettings.RateUsInfo.OnlyAskAfterHighscore = true;
    EXPECT_FALSE(RatePrompt::CheckRateUsPeriod(false));
    EXPECT_TRUE(RatePrompt::CheckRateUsPeriod(true));
    Played(60);
    Common().lastRatedVersion = "1.0";
    EXPECT_FALSE(RatePrompt::CheckRateUsPeriod(true)) << "rated already";
}

}  // namespace
}  // namespace velmora_test

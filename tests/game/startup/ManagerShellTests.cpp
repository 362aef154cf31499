// The managers whose own work comes later: what start-up and readiness rely on today.
#include "game/core/GameManager.h"
#include "game/core/data/DataManager.h"
#include "game/services/AdmobManager.h"
#include "game/garage/CarManager.h"
#include "game/economy/DailyBonusManager.h"
#include "game/level/LevelManager.h"
#include "game/services/SocialManager.h"
#include "game/core/data/LevelData.h"
#include "tests/game/startup/GameTest.h"

using namespace velmora;
using velmora_test::GameTest;

namespace {

using ManagerShellTest = GameTest;

// The steps add up to 2.9, 3.1, 8.0 and 8.2 seconds, one just before and one just after each of
// the two deadlines.
TEST_F(ManagerShellTest, AdvertisingIsReadyThreeSecondsAfterTheStoreAndStartsFiveSecondsLater) {
    DataManager::Instance();
    AdmobManager* ads = AdmobManager::Instance();
    // The helper is set before the first frame; without it the manager logs an error and never
    // becomes ready, as the next test shows.
    ads->admobHelper = std::make_shared<AdmobHelper>();
    StepSeconds(2.9);
    EXPECT_FALSE(ads->IsReady());
    StepSeconds(0.2);
    EXPECT_TRUE(ads->IsReady());
    StepSeconds(4.9);
    EXPECT_EQ(ads->initializeCount, 0);
    StepSeconds(0.2);
    EXPECT_EQ(ads->initializeCount, 1);
    EXPECT_FALSE(ads->admobHelper->EnableBanner());
    EXPECT_EQ(ads->admobHelper->GetBannerAtPosition(), 1);
}

TEST_F(ManagerShellTest, AdvertisingWithoutItsConfigurationNeverBecomesReady) {
    DataManager::Instance();
    AdmobManager* ads = AdmobManager::Instance();
    // Ten seconds is well past the three-second wait, so a manager that was merely late would be
    // ready by now.
    StepSeconds(10);
    EXPECT_FALSE(ads->IsReady());
    EXPECT_TRUE(log.Contains("AdmobManager --> IAdmobHelper cannot be null", engine::LogLevel::Error));
}

TEST_F(ManagerShellTest, SocialPermissionsMustBeGiven) {
    SocialManager* social = SocialManager::Instance();
    social->SetUserPermissions(nullptr);
    // The text has to match the logged message letter for letter, including its spelling of the
    // manager's name.
    EXPECT_TRUE(
        log.Contains("SocialManagar :: SetUserPermissions :: Permissions cannot be null", engine::LogLevel::Error));
    const std::vector<std::string> permissions{"public_profile", "email", "user_friends"};
    social->SetUserPermissions(&permissions);
    EXPECT_EQ(social->permissions, permissions);
    Step();
    EXPECT_FALSE(social->IsReady()) << "nothing initialises the network in this game";
    EXPECT_FALSE(social->IsLoggedIn());
}

// Adds the dependencies one at a time. With no DataManager nobody is ready; with it the levels
// are; the cars and the daily bonus also need GameManager, which brings the settings.
TEST_F(ManagerShellTest, ManagersWaitForWhatTheyNeed) {
    CarManager* cars = CarManager::Instance();
    DailyBonusManager* bonus = DailyBonusManager::Instance();
    LevelManager* levels = LevelManager::Instance();
    Step(5);
    EXPECT_FALSE(cars->IsReady());
    EXPECT_FALSE(bonus->IsReady());
    EXPECT_FALSE(levels->IsReady());

    DataManager::Instance();
    Step(3);
    EXPECT_TRUE(levels->IsReady());
    // This stops the test on null because the next line reads through the pointer.
    ASSERT_NE(levels->levelData, nullptr) << "a fresh record when the store has none";
    EXPECT_EQ(levels->levelData->currentLevel, 1);
    EXPECT_FALSE(cars->IsReady()) << "the settings are not read yet";

    GameManager::Instance();
    Step(3);
    EXPECT_TRUE(cars->IsReady());
    EXPECT_TRUE(bonus->IsReady());
}

}  // namespace

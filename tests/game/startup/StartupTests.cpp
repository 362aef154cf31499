// Whole launches: the loading scene's start-up sequence, the loading screen and the garage.
#include "engine/app/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ImageCodec.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/startup/InitializeGame.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/InventoryManager.h"
#include "game/services/AdmobManager.h"
#include "game/services/GameCenterManager.h"
#include "game/services/GooglePlayManager.h"
#include "game/services/SocialManager.h"
#include "game/startup/GameSetup.h"
#include "game/startup/LoadingUI.h"
#include "tests/game/startup/GameTest.h"

#include <filesystem>
#include <fstream>

using namespace velmora;
using velmora_test::GameTest;

namespace {

// Takes a launch through its two stages: StartUp ends when the start-up component is ready,
// ReachGarage when the garage is open and the first install is noted. The accessors ask the
// managers again on each call, so they can be used on both sides of a Relaunch, where a kept
// pointer would belong to the previous run.
class LaunchTest : public GameTest {
protected:
    // Loads the loading scene and runs until start-up is done; answers the start-up component.
    InitializeGame* StartUp() {
        engine->LoadSceneNow("Loading");
        // A fatal assertion cannot be used in a function that returns a value, so the wait below
        // tests the pointer itself: a missing component makes the test fail rather than crash.
        auto* init = engine->FindObjectOfType<InitializeGame>();
        EXPECT_NE(init, nullptr);
        EXPECT_TRUE(StepUntil([&] { return init && init->isReady; }));
        return init;
    }
    // The scene becomes active before the record is marked, so both are waited for. Despite its
    // name, isFirstInstall turns true once the garage has opened; a launch that finds it unset
    // counts as a first one.
    bool ReachGarage() {
        return StepUntil([&] { return engine->ActiveSceneName() == "CarSelection"; }) &&
               StepUntil([] { return Common() && Common()->isFirstInstall; });
    }
    static std::shared_ptr<CommonData> Common() { return DataManager::Instance()->GetData<CommonData>(); }
    static int Coins() { return InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin); }
    int InitialCoin() { return GameManager::Instance()->firebaseSettings.InitialCoin; }
};

TEST_F(LaunchTest, AFirstLaunchGrantsTheInitialCoinsUnlocksEndlessAndReportsTheDownloadSource) {
    StartUp();
    // If the settings granted 0 coins, the next check would pass without any grant having been
    // made.
    ASSERT_GT(InitialCoin(), 0);
    EXPECT_EQ(Coins(), InitialCoin());
    EXPECT_TRUE(Common()->IsMapUnlocked(MapType::Endless));
    EXPECT_EQ(Common()->sessionCount, 1);
    EXPECT_FALSE(Common()->Version.has_value()) << "no version updater runs on a first launch";

    const auto* source = recorder->Find("AppDownloadSource");
    ASSERT_NE(source, nullptr);
    // The source is reported as the text "null", not as an empty value or a missing parameter.
    EXPECT_EQ(source->parameters.at("InstallSource").ToString(), "null");
    EXPECT_EQ(source->parameters.at("InstallTarget").ToString(), "Linux");
    EXPECT_EQ(source->parameters.at("Duration").ToString(), "0");

    // What start-up configured.
    EXPECT_TRUE(LocalizationManager::Instance()->IsReady());
    EXPECT_EQ(AudioManager::Instance()->EffectCapacity(), 15);
    EXPECT_EQ(AudioManager::Instance()->audioEffectList.size(), 15u);
    EXPECT_EQ(AudioManager::Instance()->preloadEffectList,
              (std::vector<std::string>{"CoinCollect", "Countdown", "CountdownFinish", "FuelCollect", "ShurikenCut",
                                        "Ready", "Set", "Go"}));
    EXPECT_NE(AdmobManager::Instance()->admobHelper, nullptr);
    EXPECT_NE(SocialManager::Instance()->socialHelper, nullptr);
    EXPECT_EQ(SocialManager::Instance()->permissions,
              (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    EXPECT_NE(AchievementManager::Instance()->achievementHelper, nullptr);
    EXPECT_EQ(engine::TweenModule::Get().Settings().logLevel, engine::LogLevel::Error) << "tween errors only";
    EXPECT_EQ(engine::TweenModule::Get().Settings().tweenerCapacity, 200);
    // Both services must know a leaderboard for every map, looked up by the map's name.
    for (const char* map : {"Earth", "Mars", "StoneAge", "Endless"}) {
        EXPECT_TRUE(GooglePlayManager::Instance()->GetLeaderboardName(map).has_value()) << map;
        EXPECT_TRUE(GameCenterManager::Instance()->GetLeaderboardName(map).has_value()) << map;
    }
    // value_or turns a missing name into an ordinary mismatch instead of an exception.
    EXPECT_EQ(GooglePlayManager::Instance()->GetLeaderboardName("Earth").value_or(""),
              GameManager::Instance()->firebaseSettings.Services.GooglePlayLeaderboards.at(MapType::Earth));
    EXPECT_EQ(InventoryManager::Instance()->GetIntentoryItem(InventoryItemType::Fuel)->MaxValue(), 25);
    EXPECT_EQ(PopUpManager::Instance()->preloadPopUps.size(), 6u);
    EXPECT_EQ(PopUpManager::Instance()->poolablePopUpDict.size(), 6u);
}

TEST_F(LaunchTest, TheLoadingScreenFillsItsBarThenOpensTheGarage) {
    engine->LoadSceneNow("Loading");
    auto* loading = engine->FindObjectOfType<LoadingUI>();
    ASSERT_NE(loading, nullptr);
    // Thirty frames are enough to move the bar but not to finish loading, so the completed event
    // must still be absent below.
    Step(30);
    EXPECT_GT(loading->progressVal, 0);
    EXPECT_EQ(loading->appVersion->text, "Version: 1.6.0");
    EXPECT_EQ(loading->playerId->text, "") << "the backend never reports ready";
    // progressVal is a whole percentage while the image takes a share from 0 to 1: at 45 the fill
    // is 0.45 and the label reads "LOADING 45%".
    EXPECT_FLOAT_EQ(loading->progessImage->fillAmount, loading->progressVal / 100.0f);
    auto* progress =
        engine->Find("Canvas")->transform().Find("ProgressText")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(progress->text, "LOADING " + std::to_string(loading->progressVal) + "%");
    EXPECT_EQ(recorder->Count("LoadingCompleted"), 0);

    ASSERT_TRUE(ReachGarage());
    EXPECT_EQ(recorder->Count("LoadingCompleted"), 1);
    EXPECT_TRUE(log.Contains("Scene flow: Loading -> CarSelection"));
    // The version check follows some time after the garage opens, so its event is polled for
    // rather than expected at once.
    EXPECT_TRUE(StepUntil([&] { return recorder->Count("UpdateRequired_False") == 1; }, 1))
        << "the garage checks the version";
}

TEST_F(LaunchTest, ABrokenSettingsDocumentIsShownInsteadOfWaitingForEver) {
    // The settings are damaged in a temporary copy, so the resources used by the other tests stay
    // as they are.
    velmora_test::TempDir copy;
    std::filesystem::copy(ResourceDir(), copy.path(), std::filesystem::copy_options::recursive);
    // Opening the stream empties the old document, and the temporary stream closes at the end of
    // the statement, so the broken text is on disk before the scene loads.
    std::ofstream(copy.path() / "Json" / "Settings.json") << "{ \"Cars\": [ ";
    // The root has to change before the scene is loaded, or start-up would read the intact
    // settings.
    engine::Resources::SetRoot(copy.path());
    engine->LoadSceneNow("Loading");
    StepSeconds(3);
    auto* progress =
        engine->Find("Canvas")->transform().Find("ProgressText")->gameObject()->GetComponent<engine::Text>();
    // The player sees which document failed in the place where the percentage normally stands.
    EXPECT_NE(progress->text.find("Json/Settings"), std::string::npos) << progress->text;
    EXPECT_TRUE(log.Contains("Json/Settings", engine::LogLevel::Error));
    EXPECT_EQ(engine->ActiveSceneName(), "Loading");
}

// StartUp stops short of the garage, so isFirstInstall stays unset and the second launch grants
// the coins again on top of the stored ones. The source is counted once because Relaunch begins
// with an empty recorder. The session count rises with each launch either way.
TEST_F(LaunchTest, EveryLaunchBeforeTheGarageHasOpenedIsAFirstLaunch) {
    StartUp();
    Relaunch();
    StartUp();
    EXPECT_EQ(Coins(), 2 * InitialCoin());
    EXPECT_EQ(recorder->Count("AppDownloadSource"), 1);
    EXPECT_EQ(Common()->sessionCount, 2);
}

TEST_F(LaunchTest, ALaunchAfterTheGarageRunsTheUpdatersOnceAndKeepsTheCoins) {
    StartUp();
    ASSERT_TRUE(ReachGarage());
    // This entry is planted so that its disappearance shows the 1.5.7 updater ran; it is saved so
    // that it is in the store at the next launch.
    engine::PlayerPrefs::SetString("ActiveLanguage", "Turkish");
    engine::PlayerPrefs::Save();

    Relaunch();
    StartUp();
    EXPECT_EQ(Coins(), InitialCoin()) << "no second grant";
    EXPECT_EQ(recorder->Count("AppDownloadSource"), 0);
    // The first launch stored no version, so both updaters count as due now, and the current
    // version is written afterwards.
    EXPECT_EQ(Common()->Version.value_or(""), "1.6.0");
    EXPECT_TRUE(Common()->IsMapUnlocked(MapType::Earth)) << "1.5.2 ran";
    EXPECT_EQ(engine::SecurePrefs::GetString("SelectedMap"), "Endless");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ActiveLanguage")) << "1.5.7 ran";
    EXPECT_EQ(Common()->sessionCount, 2);
}

TEST_F(LaunchTest, TheGarageCoinCounterPulsesItsIconWhenCoinsGrow) {
    StartUp();
    ASSERT_TRUE(ReachGarage());
    Step(2);
    engine::GameObject* icon = engine->Find("CoinIcon");
    ASSERT_NE(icon, nullptr);
    InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin, 100);
    // The counter reacts about a second after the change, so this lands shortly after the pulse
    // has begun.
    StepSeconds(1.1);
    EXPECT_NE(icon->transform().localScale().x, 1.0f);
}

TEST_F(LaunchTest, ADamagedCommonRecordIsKeptAsideAndOnlyTheNextLaunchIsOrdinary) {
    // The JSON breaks off inside the word true, so the record cannot be parsed although its
    // session count is still legible.
    engine::SecurePrefs::SetString("CommonData", R"({"sessionCount":4,"isFirstInstall":tru)");
    engine::SecurePrefs::Save();
    StartUp();
    EXPECT_EQ(Coins(), InitialCoin()) << "the damaged record starts over, as a first launch";
    EXPECT_EQ(recorder->Count("AppDownloadSource"), 1);
    ASSERT_TRUE(ReachGarage());

    Relaunch();
    StartUp();
    EXPECT_EQ(Coins(), InitialCoin()) << "granted once";
    EXPECT_EQ(recorder->Count("AppDownloadSource"), 0);
    // The count began again at 1 with the fresh record; continuing from the damaged one would have
    // given more than 4.
    EXPECT_EQ(Common()->sessionCount, 2) << "progress is saved again";
    // The damaged text is kept unchanged under its own key and survives the following launch as
    // well.
    EXPECT_EQ(engine::SecurePrefs::GetString("CommonData_Unreadable"), R"({"sessionCount":4,"isFirstInstall":tru)");
}

// The command line's headless run, as a developer starts it.
TEST(HeadlessRunTest, ThreeHundredFramesGoFromTheLoadingSceneToTheGarage) {
    // Types and codec are registered before the application is built, since its scenes create
    // components and load pictures.
    RegisterAllComponentTypes();  // the garage shows a car: physics and all
    engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());  // and its pictures
    velmora_test::TempDir data;
    engine::LogCapture log;
    engine::ApplicationOptions options;
    options.resourceDir = VELMORA_RESOURCE_DIR;
    options.dataDir = data.path();
    options.frames = 300;
    // A fixed seed keeps the run repeatable.
    options.seed = 1;
    int64_t frames = 0;
    std::string scene;
    {
        // The application lives only inside this block. The scene name is copied out while the
        // engine still exists, and the log and the analytics file are checked after shutdown, so
        // errors logged while closing count too.
        engine::Application app(options);
        PrepareGame(app);
        engine::HeadlessHost host;
        frames = app.Run(host);
        scene = app.engine().ActiveSceneName();
    }
    EXPECT_EQ(frames, 300);
    EXPECT_EQ(scene, "CarSelection");
    EXPECT_TRUE(log.Contains("Scene flow: Loading -> CarSelection"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries().back().message);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "analytics.jsonl"));
    // The codec is installed for the whole process, so it is taken out again for the tests that
    // follow.
    engine::ImageCodec::Install(nullptr);
}

}  // namespace

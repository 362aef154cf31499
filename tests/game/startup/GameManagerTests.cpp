/*
 * Checks the state the game manager keeps between scenes and launches, and what the back key does
 * in each scene. The first group drives the manager directly and moves a scripted clock or
 * relaunches the engine to see what is kept. The second group starts the game for real, opens
 * pop-ups and presses the key, then reads the active scene, the time scale, the open pop-ups and
 * the recorded events. The manager becomes ready only after some frames, so tests that depend on
 * its loaded state wait for that first.
 */
#include "engine/core/Time.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/render/Screen.h"
#include "game/core/GameManager.h"
#include "game/startup/InitializeGame.h"
#include "game/services/AdmobManager.h"
#include "game/core/settings/LevelInfo.h"
#include "game/core/popups/PopUpManager.h"
#include "game/ui/PausePopUp.h"
#include "game/ui/QuitPopUp.h"
#include "game/ui/SettingsPopUp.h"
#include "tests/game/startup/GameTest.h"

using namespace velmora;
using velmora_test::GameTest;
using velmora_test::RecordingLogger;

namespace {

class GameManagerTest : public GameTest {
protected:
    // Steps for up to one second, which is 60 frames, until the manager is ready. A timeout is
    // recorded as a failure but the manager is still returned, so the test goes on.
    GameManager* ReadyManager() {
        GameManager* m = GameManager::Instance();
        EXPECT_TRUE(StepUntil([m] { return m->IsReady(); }, 1));
        return m;
    }
};

TEST_F(GameManagerTest, SceneParametersHandValuesOverAndAbsentOrOtherTypesReadAsDefaults) {
    GameManager* m = GameManager::Instance();
    m->AddSceneParameter("SelectedVehicleId", 7);
    m->AddSceneParameter("SelectedVehicleId", 9);
    EXPECT_EQ(m->GetSceneParameter<int>("SelectedVehicleId"), 9);
    // The value is held as an int, so asking for a string gives an empty one; 9 is not converted
    // to text.
    EXPECT_EQ(m->GetSceneParameter<std::string>("SelectedVehicleId"), "");
    EXPECT_EQ(m->GetSceneParameter<int>("Missing"), 0);
    m->CleanSceneParameters();
    EXPECT_EQ(m->GetSceneParameter<int>("SelectedVehicleId"), 0);
}

TEST_F(GameManagerTest, TheSelectedMapIsStoredAtOnceAndRestoredAtTheNextStart) {
    GameManager* m = ReadyManager();
    EXPECT_EQ(m->mapType, MapType::Endless) << "nothing stored";
    LevelInfo level;
    level.levelId = 4;
    level.mapType = MapType::Mars;
    // The manager keeps the address of the level, not a copy, so the level has to outlive the
    // selection. Here SelectMap clears the pointer before the local variable goes away.
    m->SelectLevel(level);
    EXPECT_EQ(m->selectedLevel, &level);
    EXPECT_EQ(engine::SecurePrefs::GetString("SelectedMap"), "Mars");
    m->SelectMap(MapType::StoneAge);
    EXPECT_EQ(m->selectedLevel, nullptr);

    // The old engine is destroyed here, so m is not used again; the manager is fetched anew from
    // the next run, which reads the stored name.
    Relaunch();
    EXPECT_EQ(ReadyManager()->mapType, MapType::StoneAge);

    engine::SecurePrefs::SetString("SelectedMap", "Atlantis");
    Relaunch();
    EXPECT_EQ(ReadyManager()->mapType, MapType::Endless);
    EXPECT_TRUE(log.Contains("'Atlantis' is not a map", engine::LogLevel::Error));
}

TEST_F(GameManagerTest, AnInterstitialShowsAtMostOncePerSpacing) {
    GameManager* m = ReadyManager();
    AdmobManager* ads = AdmobManager::Instance();
    EXPECT_TRUE(m->TryShowInterstitialAd());
    EXPECT_FALSE(m->TryShowInterstitialAd()) << "within 60 s";
    EXPECT_EQ(ads->interstitialRequests, 1);
    platform->Advance(std::chrono::seconds(59));
    // A refused attempt does not restart the wait: this one fails at 59 s, and the next succeeds
    // at exactly 60 s after the ad that was shown. The limit itself therefore counts as enough.
    EXPECT_FALSE(m->TryShowInterstitialAd());
    platform->Advance(std::chrono::seconds(1));
    EXPECT_TRUE(m->TryShowInterstitialAd());
    EXPECT_EQ(ads->interstitialRequests, 2);

    // A full spacing has passed again, so the refresh on the next line is the only thing that can
    // hold the ad back.
    platform->Advance(std::chrono::seconds(60));
    m->RefreshNextAdsAt();  // a rewarded video just paid
    EXPECT_FALSE(m->TryShowInterstitialAd());
    EXPECT_EQ(ads->interstitialRequests, 2);
}

TEST_F(GameManagerTest, BoostersCountAsUsedByTypeAndAmount) {
    GameManager* m = GameManager::Instance();
    m->AddUsedBooster({BoosterType::Fuel, 5, 100});
    // Differs from the first only in its third value, 300 against 100, so it is taken as the same
    // booster and the collection stays at one entry.
    m->AddUsedBooster({BoosterType::Fuel, 5, 300});
    EXPECT_EQ(m->usedBoosters.size(), 1u);
    EXPECT_TRUE(m->IsBoosterUsed({BoosterType::Fuel, 5, 0}));
    EXPECT_FALSE(m->IsBoosterUsed({BoosterType::Fuel, 10, 100}));
    EXPECT_FALSE(m->IsBoosterUsed({BoosterType::Magnet, 5, 100}));
    m->ClearUsedBoosters();
    EXPECT_FALSE(m->IsBoosterUsed({BoosterType::Fuel, 5, 100}));
}

TEST_F(GameManagerTest, TheMinimumVersionCheckOpensTheUpdatePopUpOnlyForAnOlderBuild) {
    engine->LoadSceneNow("MapSelection");  // a scene with a canvas
    GameManager* m = ReadyManager();
    m->firebaseSettings.MinVersionInfo.Android = "1.6.1";
    m->CheckIsUpdateRequired();
    EXPECT_TRUE(m->isUpdateRequired);
    // Find returns a pointer into the recorder's vector, so it has to be read before another event
    // is logged; the second check below logs one.
    const auto* event = recorder->Find("UpdateRequired_True");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->parameters.at("MinVersion").ToString(), "1.6.1");
    EXPECT_EQ(event->parameters.at("CurrentVersion").ToString(), "1.6.0");
    EXPECT_NE(engine->Find("UpdateRequiredPopUp"), nullptr);

    // The flag is still true from the first check, so this also shows that each check sets it
    // afresh.
    m->firebaseSettings.MinVersionInfo.Android = "one.two";
    m->CheckIsUpdateRequired();
    EXPECT_FALSE(m->isUpdateRequired) << "a version that does not parse requires nothing";
    EXPECT_EQ(recorder->Count("UpdateRequired_False"), 1);
}

TEST_F(GameManagerTest, TheScreenNeverSleepsWhileTheGameRunsAndGetsItsSettingBackOnQuit) {
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    ReadyManager();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    engine->NotifyApplicationQuit();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
}

TEST_F(GameManagerTest, LowMemoryIsReportedAndFreesUnusedAssets) {
    GameManager* m = GameManager::Instance();
    // The returned pointer is dropped at the end of the statement, which leaves the cache as the
    // only owner. That makes the asset unused, so the low-memory call may free it.
    ASSERT_NE(engine::Resources::Load<engine::TextAsset>("Json/Application"), nullptr);
    ASSERT_EQ(engine->GetModule<engine::AssetCache>()->Size(), 1u);
    m->OnLowMemory();
    EXPECT_EQ(recorder->Count("LowMemory"), 1);
    EXPECT_EQ(engine->GetModule<engine::AssetCache>()->Size(), 0u);
    Step();
    engine->NotifyApplicationLowMemory();
    EXPECT_EQ(recorder->Count("LowMemory"), 1) << "the notice is only taken once the backend is online, never here";
}

// Keeps an asset in use for as long as the component exists, so that its release depends on the
// scene being torn down.
struct AssetHolder : engine::Component {
    std::shared_ptr<engine::TextAsset> held;
};

TEST_F(GameManagerTest, AScenesAssetsAreFreedOnceTheSceneHasGone) {
    ReadyManager();
    // Accepts any scene name, so the change to "Next" needs no document of that name.
    engine->SetSceneLoader([](const std::string&) { return true; });
    auto* holder = engine::GameObject::Create("Holder")->AddComponent<AssetHolder>();
    holder->held = engine::Resources::Load<engine::TextAsset>("Json/Application");
    auto* cache = engine->GetModule<engine::AssetCache>();
    GameManager::LoadScene("Next");
    Step(2);
    ASSERT_EQ(engine->ActiveSceneName(), "Next");
    EXPECT_EQ(cache->Find(typeid(engine::TextAsset), "Json/Application"), nullptr)
        << "only the old scene held it, and that scene is gone";
}

// The back key, walked through the real scenes after a real start-up.
class BackKeyTest : public GameTest {
protected:
    // Starts at the loading scene and waits up to ten seconds for the game to reach the garage by
    // itself, so the managers and pop-ups are set up as in a real launch.
    BackKeyTest() {
        engine->LoadSceneNow("Loading");
        EXPECT_TRUE(StepUntil([&] { return engine->ActiveSceneName() == "CarSelection"; }));
        Step(2);
    }
    template <class T> T* Open() const { return engine->FindObjectOfType<T>(); }
    const RecordingLogger::Event* LastQuitClick() const {
        // Searches from the newest event backwards, because the recorder's Find would return the
        // first press of the test.
        for (auto it = recorder->events.rbegin(); it != recorder->events.rend(); ++it)
            if (it->name == "QuitButton_Clicked") return &*it;
        return nullptr;
    }
};

TEST_F(BackKeyTest, InTheGarageItClosesSettingsThenAsksToQuitThenQuits) {
    engine::GameObject* settings = PopUpManager::Instance()->CreatePoolablePopUp("PopUps/SettingsPopUp");
    ASSERT_NE(Open<SettingsPopUp>(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);

    PressKey(engine::BackKey);
    EXPECT_EQ(Open<SettingsPopUp>(), nullptr);
    EXPECT_FALSE(settings->activeSelf()) << "back in the pool";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(recorder->Count("QuitButton_Clicked"), 0);

    // With no pop-up left open, the key opens the quit question and logs the click but does not
    // quit yet. The press after that counts as the confirmation.
    PressKey(engine::BackKey);
    ASSERT_NE(Open<QuitPopUp>(), nullptr);
    EXPECT_TRUE(GameManager::Instance()->isQuitShowed);
    ASSERT_NE(LastQuitClick(), nullptr);
    EXPECT_EQ(LastQuitClick()->parameters.at("ActiveScene").ToString(), "CarSelection");
    EXPECT_FALSE(engine->QuitRequested());

    PressKey(engine::BackKey);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(BackKeyTest, PlayingOnFromTheQuitPopUpMakesTheNextBackKeyAskAgain) {
    PressKey(engine::BackKey);
    QuitPopUp* quit = Open<QuitPopUp>();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(recorder->Count("QuitPopUp_Start"), 1);
    // Resuming has to clear isQuitShowed as well as close the pop-up, since a press while the
    // question is showing quits the game.
    quit->ResumeGame();
    Step();
    EXPECT_FALSE(GameManager::Instance()->isQuitShowed);
    EXPECT_EQ(Open<QuitPopUp>(), nullptr);

    PressKey(engine::BackKey);
    EXPECT_NE(Open<QuitPopUp>(), nullptr);
    EXPECT_FALSE(engine->QuitRequested());
}

TEST_F(BackKeyTest, DuringADriveItPausesThenLeavesForTheGarageAtFullSpeed) {
    GameManager::LoadScene("GameScene");
    Step(2);
    ASSERT_EQ(engine->ActiveSceneName(), "GameScene");

    PressKey(engine::BackKey);
    ASSERT_NE(Open<PausePopUp>(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(LastQuitClick()->parameters.at("ActiveScene").ToString(), "GameScene");

    // The pause set the time scale to 0. Leaving has to put it back to 1, or the garage would come
    // up with time standing still.
    PressKey(engine::BackKey);
    EXPECT_EQ(engine->ActiveSceneName(), "CarSelection");
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Pop-ups are told apart by their document (many share one component type), and the one on top goes first.
TEST_F(BackKeyTest, InTheGarageItClosesEachOpenPopUpTopmostFirst) {
    PopUpManager* popUps = PopUpManager::Instance();
    // The references follow the objects' lives. The settings and booster pop-ups are pooled, so
    // closing leaves them alive but inactive, while the language pop-up is destroyed and its
    // reference reads false. They are opened in this order and must close in reverse.
    engine::Ref<engine::GameObject> settings = popUps->CreatePoolablePopUp("PopUps/SettingsPopUp");
    engine::Ref<engine::GameObject> language = popUps->CreatePopUp("PopUps/LanguageChangePopUp");
    engine::Ref<engine::GameObject> booster = popUps->CreatePoolablePopUp("PopUps/BoosterPopUp");
    Step();
    ASSERT_TRUE(settings && language && booster);

    PressKey(engine::BackKey);
    EXPECT_FALSE(booster->activeSelf()) << "the placeholder booster pop-up closes like any other";
    EXPECT_TRUE(language && settings->activeSelf());
    PressKey(engine::BackKey);
    EXPECT_FALSE(language) << "the language menu over the settings goes first";
    EXPECT_TRUE(settings->activeSelf());
    PressKey(engine::BackKey);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_EQ(Open<QuitPopUp>(), nullptr);
    EXPECT_EQ(recorder->Count("QuitButton_Clicked"), 0);
}

TEST_F(BackKeyTest, ItClosesTheLeaderboardPopUpsWhoseDocumentsSpellBoardWithACapital) {
    for (const char* path : {"PopUps/LeaderBoardPopUp", "PopUps/LeaderBoardActivatePopUp"}) {
        SCOPED_TRACE(path);
        engine::Ref<engine::GameObject> board = PopUpManager::Instance()->CreatePoolablePopUp(path);
        Step();
        ASSERT_TRUE(board);
        PressKey(engine::BackKey);
        // The reference itself reads false, so these two are destroyed on closing even though the
        // poolable call made them. The second round therefore starts with no pop-up open.
        EXPECT_FALSE(board) << "closed, not asked to quit";
        EXPECT_EQ(Open<QuitPopUp>(), nullptr);
    }
}

TEST_F(BackKeyTest, DuringADriveItClosesAPopUpOverThePauseBeforeLeaving) {
    GameManager::LoadScene("GameScene");
    Step(2);
    PressKey(engine::BackKey);
    ASSERT_NE(Open<PausePopUp>(), nullptr);
    // Opened after the pause, so it lies on top. The first press below must close only this and
    // leave the drive paused; the second then acts on the pause and leaves the scene.
    engine::Ref<engine::GameObject> settings = PopUpManager::Instance()->CreatePoolablePopUp("PopUps/SettingsPopUp");
    Step();

    PressKey(engine::BackKey);
    ASSERT_EQ(engine->ActiveSceneName(), "GameScene") << "the pause under the settings was taken for the top";
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_NE(Open<PausePopUp>(), nullptr);
    PressKey(engine::BackKey);
    EXPECT_EQ(engine->ActiveSceneName(), "CarSelection");
}

TEST_F(BackKeyTest, FromTheMapSelectionItGoesBackToTheGarage) {
    GameManager::LoadScene("MapSelection");
    Step(2);
    // Here one press is enough: the map selection has no pop-up open and the key leads back
    // without asking to quit.
    PressKey(engine::BackKey);
    EXPECT_EQ(engine->ActiveSceneName(), "CarSelection");
    EXPECT_TRUE(log.Contains("Scene flow: MapSelection -> CarSelection"));
}

}  // namespace

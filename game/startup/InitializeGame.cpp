/*
 * Drives start-up as one coroutine whose steps work on the manager singletons. The random
 * generator, logging, backend title and record types come first. Services, inventory and sound
 * follow once the DataManager is active, and first-launch work, leaderboards and the remaining
 * managers once the inventory and cars are. None of the helper methods waits: all waiting is in
 * StartUp, so moving a call across a co_await changes which managers it can rely on.
 */
#include "game/startup/InitializeGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/services/ConnectionManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utilities.h"
#include "game/core/VersionUpdater.h"
#include "game/core/audio/AudioConstants.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/AdData.h"
#include "game/core/data/CharacterData.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/LevelData.h"
#include "game/core/data/ScoreData.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/logging/GameAnalyticsLogHelper.h"
#include "game/core/logging/LogManager.h"
#include "game/economy/AchievementManager.h"
#include "game/services/AdmobManager.h"
#include "game/camera/CameraManager.h"
#include "game/garage/CarManager.h"
#include "game/economy/DailyBonusManager.h"
#include "game/level/BestRunData.h"
#include "game/level/LevelManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/level/ScoreManager.h"
#include "game/core/tweens/CoinAnimationUI.h"
#include "game/services/SocialManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/platform/Platform.h"
#include "game/services/GameCenterManager.h"
#include "game/services/GooglePlayManager.h"
#include "game/services/PlayFabManager.h"
#include "game/services/UMPManager.h"
#include "game/core/logging/LogCorvaneConstants.h"

namespace velmora {
namespace {

// Makes the manager (if need be) and switches it on; it starts on the next frame.
template <class M> void Enable() { M::Instance()->SetEnabled(true); }

// Can answer null, so callers test the result before they use it.
std::shared_ptr<CommonData> Common() { return DataManager::Instance()->GetData<CommonData>(); }

}  // namespace

engine::Routine InitializeGame::StartUp() {
    co_await engine::Wait::EndOfFrame();
    // The platform clock supplies the seed, so the clock that PrepareGame installs for a seeded
    // run must be in place before this line.
    engine::Random::InitState(Extensions::TickSeed(Platform::Info().Now()));
    engine::Tweens::Init(true, true, 200, 50, engine::LogLevel::Error);
    ConnectionManager::Instance()->logPeriod = 60;
    ConfigureLogging();
    // Switched on early but waited for only near the end, so it can start up while the other steps
    // run.
    Enable<LocalizationManager>();
    ConfigureBackend();
    RegisterRecords();
    // The record types must be registered by now: ConfigureServices, the next step, already asks
    // for one.
    co_await DataManager::WaitForActivation();
    ConfigureServices();
    ConfigureEconomyAndSound();
    // FirstLaunchOrUpdate may add coins, so the inventory must be active before it runs. The
    // CarManager waited for next was switched on in ConfigureEconomyAndSound.
    co_await InventoryManager::WaitForActivation();
    co_await CarManager::WaitForActivation();
    FirstLaunchOrUpdate();
    co_await CarManager::WaitForActivation();
    ConfigureLeaderboards();
    AchievementManager::Instance()->achievementHelper = std::make_shared<AchievementHelper>();
    Enable<LevelManager>();
    Enable<LocalNotificationManager>();
    Enable<CameraManager>();
    ConfigurePopUps();
    co_await LocalizationManager::WaitForActivation();
    Enable<UMPManager>();
    // LoadingUI holds its bar at 99 until this is set. The consent exchange is not waited for:
    // UMPManager was only switched on in the line before.
    isReady = true;
}

void InitializeGame::ConfigureLogging() {
    LogManager::AddLoggers({std::make_shared<GameAnalyticsLogHelper>()});
}

// The backend's title id is a configured value of the settings document, which the game manager has not
// read yet at this point.
void InitializeGame::ConfigureBackend() {
    // A load without settings does not stop start-up here; the loading screen shows the error that
    // GameManager holds.
    SettingsLoadResult settings = FirebaseSettings::Load();
    PlayFabManager::Instance()->SetPlayfabTitle(settings ? settings.settings->Services.PlayFabTitleId : "");
}

// Pairs each record type with its key. Later code such as Common() asks by type alone, so a type
// must be added here before it is fetched.
void InitializeGame::RegisterRecords() {
    DataManager* data = DataManager::Instance();
    data->AddDataType<ScoreData>(VelmoraConstants::DATA_KEY_SCORE);
    data->AddDataType<AdData>(VelmoraConstants::DATA_KEY_AD);
    data->AddDataType<LevelData>(VelmoraConstants::DATA_KEY_LEVEL);
    data->AddDataType<CharacterData>(VelmoraConstants::DATA_KEY_CHARACTER);
    data->AddDataType<BestRunData>(BestRunData::DATA_KEY);
}

void InitializeGame::ConfigureServices() {
    AdmobManager::Instance()->admobHelper = std::make_shared<AdmobHelper>();
    // Counts one session per start-up, so a stored 4 becomes 5. Without a record nothing is
    // counted.
    if (auto common = Common()) common->sessionCount += 1;
    SocialManager* social = SocialManager::Instance();
    social->socialHelper = std::make_shared<SocialHelper>();
    const std::vector<std::string> permissions{"public_profile", "email", "user_friends"};
    social->SetUserPermissions(&permissions);
    engine::GameObject* game = GameManager::Instance()->gameObject();
    // The component lives on the GameManager's own object; the test keeps a second one from being
    // added when it is already there.
    if (!game->GetComponent<CoinAnimationUI>()) game->AddComponent<CoinAnimationUI>();
    Enable<ScoreManager>();
}

void InitializeGame::ConfigureEconomyAndSound() {
    InventoryManager* inventory = InventoryManager::Instance();
    // Coin is added here, before FirstLaunchOrUpdate increases it by the configured starting
    // amount.
    inventory->AddInventoryItem(InventoryItem(InventoryItemType::Coin, VelmoraConstants::COIN_MAX));
    inventory->AddInventoryItem(InventoryItem(InventoryItemType::Fuel, VelmoraConstants::FUEL_MAX));
    AudioManager* audio = AudioManager::Instance();
    audio->effectCapacity = 15;
    using A = AudioConstants;
    // Appends, so effects already in the list stay in it.
    audio->preloadEffectList.insert(audio->preloadEffectList.end(),
                                    {A::AUDIO_KEY_EFFECT_COIN_COLLECT, A::AUDIO_KEY_EFFECT_COUNTDOWN,
                                     A::AUDIO_KEY_EFFECT_COUNTDOWN_FINISH, A::AUDIO_KEY_EFFECT_FUEL_COLLECT,
                                     A::AUDIO_KEY_EFFECT_SHURIKEN_CUT, A::AUDIO_KEY_EFFECT_READY, A::AUDIO_KEY_EFFECT_SET,
                                     A::AUDIO_KEY_EFFECT_GO});
    audio->backgroundMusic = A::AUDIO_KEY_BACKGROUND_MENU;
    audio->buttonClickSound = A::AUDIO_KEY_EFFECT_BUTTON_CLICK;
    audio->autoStartBgMusic = true;
    Enable<DailyBonusManager>();
    // StartUp waits for this manager after this method returns; if it were not switched on here,
    // that wait would depend on something else starting it.
    Enable<CarManager>();
}

// Until the garage has started once, every launch is a first launch.
void InitializeGame::FirstLaunchOrUpdate() {
    auto common = Common();
    // Go by the branch, not the flag's name: true runs the version updaters and returns. False, or
    // a missing record, goes on to the starting coins, the map unlock and the download event.
    if (common && common->isFirstInstall) {
        VersionUpdaterHelper::AddVersionUpdaters(
            {std::make_shared<VersionUpdater_1_5_2>(), std::make_shared<VersionUpdater_1_5_7>()});
        // Takes no list of its own, so the updaters have to be added before this call.
        VersionUpdaterHelper::CheckVersionUpdate();
        return;
    }
    InventoryManager::Instance()->IncreaseInventoryItem(InventoryItemType::Coin,
                                                        GameManager::Instance()->firebaseSettings.InitialCoin);
    // The coins above do not depend on the record, but the unlock is stored in it and is skipped
    // without one.
    if (common) common->UnlockMap(MapType::Endless);
    PlatformInfo& platform = Platform::Info();
    // An unknown installer is sent as the text null. Duration is cut to whole seconds, so 7.9 is
    // sent as 7.
    LogManager::LogCustom(LogCorvaneConstants::EVENT_APP_DOWNLOAD_SOURCE,
                          {{"InstallSource", platform.InstallerName().value_or("null")},
                           {"InstallTarget", platform.PlatformName()},
                           {"Duration", std::to_string(int64_t(engine::Time::realtimeSinceStartup()))}});
}

// Fills the tables of both stores whatever the platform, keyed by the map's enum name. A map
// without a configured identifier gets no entry, and GetLeaderboardName then answers nullopt for
// it.
void InitializeGame::ConfigureLeaderboards() {
    const ServiceInfo& services = GameManager::Instance()->firebaseSettings.Services;
    for (MapType map : kAllMapTypes) {
        std::string name(engine::EnumToName(map).value_or(""));
        auto android = services.GooglePlayLeaderboards.find(map);
        if (android != services.GooglePlayLeaderboards.end())
            GooglePlayManager::Instance()->leaderboardDict[name] = android->second;
        auto ios = services.GameCenterLeaderboards.find(map);
        if (ios != services.GameCenterLeaderboards.end())
            GameCenterManager::Instance()->leaderboardDict[name] = ios->second;
    }
}

void InitializeGame::ConfigurePopUps() {
    PopUpManager::Instance()->AddPreloadPopUp(
        {VelmoraPrefabConstants::POPUP_WATCH_AND_CONTINUE, VelmoraPrefabConstants::POPUP_SETTINGS,
         VelmoraPrefabConstants::POPUP_PAUSE, VelmoraPrefabConstants::POPUP_BOOSTER,
         VelmoraPrefabConstants::POPUP_WATCH_AND_EARN_COINS, VelmoraPrefabConstants::POPUP_RATE_2});
}

}  // namespace velmora

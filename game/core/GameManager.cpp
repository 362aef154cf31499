/*
 * Runs the game manager's start-up, scene changes, map and level choice, booster list and ad
 * pacing. Start launches a routine that loads the settings, restores the map and only then marks
 * the manager ready. The chosen map is kept in SecurePrefs and so outlives a run, while the chosen
 * level is just a pointer held in memory. Scene changes and low memory both end in CollectGarbage.
 */
#include "game/core/GameManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/render/Screen.h"
#include "game/core/Utilities.h"
#include "game/core/logging/LogManager.h"
#include "game/core/ServiceLinks.h"
#include "game/core/settings/LevelInfo.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/logging/LogCorvaneConstants.h"

#include <algorithm>

namespace velmora {

void GameManager::Start() { StartRoutine(StartUp()); }

// A settings document that cannot be read stops here: the manager never becomes ready.
engine::Routine GameManager::StartUp() {
    engine::Time::SetTargetFrameRate(60);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    SettingsLoadResult loaded = FirebaseSettings::Load();
    if (!loaded) {
        settingsError = loaded.error;
        co_return;
    }
    // The settings and the map are in place before SetManagerReady, so code that waits for
    // readiness finds both.
    firebaseSettings = std::move(*loaded.settings);
    RestoreSelectedMap();
    SetManagerReady();
    // The manager is already ready here; waiting for the backend only holds back the low-memory
    // handling that the flag below turns on.
    co_await engine::Wait::Until([] { return ServiceLinks::Current().IsBackendOnline(); });
    lowMemoryRegistered = true;
}

void GameManager::RestoreSelectedMap() {
    // Set first, so a missing or unknown stored name leaves the endless map selected.
    mapType = MapType::Endless;
    if (!engine::SecurePrefs::HasKey(VelmoraConstants::PLAYERPREFS_SELECTED_MAP)) return;
    std::string stored = engine::SecurePrefs::GetString(VelmoraConstants::PLAYERPREFS_SELECTED_MAP);
    if (auto named = engine::EnumFromName<MapType>(stored)) mapType = *named;
    else
        engine::Log::Error("GameManager :: stored {} '{}' is not a map", VelmoraConstants::PLAYERPREFS_SELECTED_MAP,
                           stored);
}

void GameManager::Update() {
    if (engine::Input::GetKeyDown(engine::BackKey)) HandleBackKey();
}

void GameManager::SaveData() { engine::SecurePrefs::Save(); }

void GameManager::OnApplicationQuit() {
    SaveData();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
}

void GameManager::LoadScene(const std::string& sceneName) {
    engine::Engine& e = engine::Engine::Current();
    engine::Log::Info("Scene flow: {} -> {}", e.ActiveSceneName(), sceneName);
    e.LoadScene(sceneName);
    // The switch happens at the end of this frame; until then the old scene still holds its assets.
    Instance()->StartRoutine(CollectGarbageAfterSwitch());
}

// The switch follows the end-of-frame routines of the frame that asked (or of the next one, when asked
// between frames), so the frame after that end sees the new scene.
engine::Routine GameManager::CollectGarbageAfterSwitch() {
    co_await engine::Wait::EndOfFrame();
    co_await engine::Wait::NextFrame();
    CollectGarbage();
}

void GameManager::CollectGarbage() { engine::Resources::UnloadUnusedAssets(); }

void GameManager::SelectMap(MapType mType) {
    mapType = mType;
    // A level belongs to one map, so changing the map drops it.
    selectedLevel = nullptr;
    // Stored by name, the form that RestoreSelectedMap reads back.
    engine::SecurePrefs::SetString(VelmoraConstants::PLAYERPREFS_SELECTED_MAP, engine::EnumToName(mType).value_or(""));
    engine::SecurePrefs::Save();
}

void GameManager::SelectLevel(LevelInfo& levelInfo) {
    // Must come before the assignment below, because SelectMap clears selectedLevel.
    SelectMap(levelInfo.mapType);
    selectedLevel = &levelInfo;
}

bool GameManager::IsBoosterUsed(const BoosterInfo& bInfo) const {
    return std::any_of(usedBoosters.begin(), usedBoosters.end(),
                       [&](const BoosterInfo& b) { return b.IsSameBooster(bInfo); });
}

void GameManager::AddUsedBooster(const BoosterInfo& bInfo) {
    // Keeps the list free of repeats, as IsSameBooster judges them.
    if (!IsBoosterUsed(bInfo)) usedBoosters.push_back(bInfo);
}

bool GameManager::TryShowInterstitialAd(std::function<void()> /*onAdFinished*/) {
    double now = Utilities::SystemTimeInMilliseconds();
    // NextAdAt starts at 0, so the first call passes. After an ad at 1,000,000 ms with 60 seconds
    // between ads, calls are refused until 1,060,000, which itself passes.
    if (NextAdAt > now) return false;
    if (auto& show = ServiceLinks::Current().showInterstitialAd) show();
    NextAdAt = now + timeBetweenAds * 1000.0;
    return true;
}

// Restarts the waiting time without showing an ad.
void GameManager::RefreshNextAdsAt() { NextAdAt = Utilities::SystemTimeInMilliseconds() + timeBetweenAds * 1000.0; }

void GameManager::OnLowMemory() {
    LogManager::LogCustom(LogCorvaneConstants::EVENT_LOW_MEMORY);
    CollectGarbage();
}

}  // namespace velmora

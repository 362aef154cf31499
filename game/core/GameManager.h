#pragma once
// The game's long-lived state between scenes: the selected map and level, values handed to the next
// scene, the settings document, boosters used in this drive, interstitial pacing and the back key.
// Every scene change goes through LoadScene.
#include "game/core/SingletonComponent.h"
#include "game/core/logging/LogValue.h"
#include "game/core/settings/BoosterInfo.h"
#include "game/core/settings/FirebaseSettings.h"
#include "game/core/settings/MapType.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class LevelInfo;
class PopUpBase;

class GameManager : public SingletonComponent<GameManager> {
public:
    MapType mapType = MapType::Endless;
    LevelInfo* selectedLevel = nullptr;  // a catalogue entry (the level manager keeps them for the run); none: endless
    uint32_t driveSeed = 0;                     // of the drive under way (DriveSeed)
    std::optional<uint32_t> putBackDriveSeed;   // a replay's, for the drives to come
    bool isSpectating = false;  // a replay is being watched: its drive pays nothing and counts for nothing
    static bool IsSpectating() { return IsManagerActive() && Instance()->isSpectating; }
    std::map<std::string, std::any> sceneParameters;
    bool isQuitShowed = false;
    bool isUpdateRequired = false;
    LogParameters logDict;
    std::vector<BoosterInfo> usedBoosters;
    bool isNewCategoryUnlocked = false;
    MapType nextUnlockedMap = MapType::Earth;
    FirebaseSettings firebaseSettings;
    std::string settingsError;  // why the settings document could not be read; the loading screen shows it
    float timeBetweenAds = 60;  // seconds
    double NextAdAt = 0;        // milliseconds since 1970-01-01 UTC

    void Start() override;
    void Update() override;
    void SaveData() override;  // the tamper-resistant store (on pause and quit)
    void OnApplicationQuit() override;  // also gives the screen's sleep back to the system

    void AddSceneParameter(const std::string& key, std::any value) { sceneParameters[key] = std::move(value); }
    // The stored value as T, or T's default when absent or of another type.
    template <class T> T GetSceneParameter(const std::string& key) const {
        auto it = sceneParameters.find(key);
        if (it == sceneParameters.end()) return T{};
        const T* value = std::any_cast<T>(&it->second);
        return value ? *value : T{};
    }
    void CleanSceneParameters() { sceneParameters.clear(); }

    static void LoadScene(const std::string& sceneName);
    static void CollectGarbage();

    void SelectMap(MapType mType);
    void SelectLevel(LevelInfo& levelInfo);
    const MapInfo* GetMapInfo(MapType mType) const { return firebaseSettings.GetMapInfo(mType); }
    const MapInfo* GetNextMapInfo() const { return firebaseSettings.GetNextMapInfo(mapType); }
    void CheckIsUpdateRequired();

    bool IsBoosterUsed(const BoosterInfo& bInfo) const;
    void AddUsedBooster(const BoosterInfo& bInfo);
    void ClearUsedBoosters() { usedBoosters.clear(); }

    bool TryShowInterstitialAd(std::function<void()> onAdFinished = {});
    void RefreshNextAdsAt();

    void HandleBackKey();
    void OnLowMemory();
    void OnApplicationLowMemory() override {
        if (lowMemoryRegistered) OnLowMemory();
    }

private:
    bool lowMemoryRegistered = false;  // from when the backend is online
    engine::Routine StartUp();
    static engine::Routine CollectGarbageAfterSwitch();
    void RestoreSelectedMap();
};

}  // namespace velmora

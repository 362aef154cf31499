#pragma once
// The Android store's leaderboards and achievements; nothing is sent anywhere. Its achievements screen is
// the game's own list of the tasks and their progress.
#include "game/services/StoreServiceManager.h"

namespace velmora {

class GooglePlayManager : public StoreServiceManager<GooglePlayManager> {
public:
    void Awake() override;
    void UnlockAchievement(const std::string& /*achievementName*/) {}
    void LogInGooglePlay() { SetManagerReady(); }
    void ShowAchievementsUI();
};

}  // namespace velmora

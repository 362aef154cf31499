#pragma once
// The Android store's leaderboards and achievements; nothing is sent anywhere.
#include "game/services/StoreServiceManager.h"

namespace velmora {

class GooglePlayManager : public StoreServiceManager<GooglePlayManager> {
public:
    void UnlockAchievement(const std::string& /*achievementName*/) {}
    void LogInGooglePlay() { SetManagerReady(); }
};

}  // namespace velmora

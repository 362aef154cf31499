#pragma once
// What the two store-service managers share: leaderboard names by key, and score, achievement and
// leaderboard calls that go nowhere. Ready as soon as they start.
#include "game/core/SingletonComponent.h"
#include "game/core/logging/LogValue.h"
#include "game/services/PlayFabManager.h"

#include <map>
#include <optional>
#include <string>

namespace velmora {

template <class T> class StoreServiceManager : public SingletonComponent<T> {
public:
    bool isLoggedIn = false;
    LogParameters logDict;
    std::map<std::string, std::string> leaderboardDict;  // key (a map name) -> the store's identifier

    void Start() override { this->SetManagerReady(); }

    std::optional<std::string> GetLeaderboardName(const std::string& leaderboardKey) const {
        auto it = leaderboardDict.find(leaderboardKey);
        return it == leaderboardDict.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SendScore(const std::string& /*leaderboardKey*/, long long /*score*/) {}
    void ShowAchievementsUI() {}
    void ShowLeaderboardUI(const std::string& /*leaderboardKey*/ = {}) {}
    void ReportAchievement(const std::string& /*achievementName*/, double /*progress*/) {}

    // Hands the name to the backend once it is ready (in this game: never).
    void UpdatePlayfabName(const std::string& userName) { this->StartRoutine(UpdateNameWhenOnline(userName)); }

private:
    engine::Routine UpdateNameWhenOnline(std::string userName) {
        co_await PlayFabManager::WaitForActivation();
        co_await engine::Wait::Seconds(5);
        PlayFabManager::Instance()->UpdateDisplayName(userName);
    }
};

}  // namespace velmora

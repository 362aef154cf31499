#pragma once
// The backend client. This game never connects: it stays offline and never ready, its server time is the
// device's clock when it started, and every request answers a fixed value or does nothing.
#include "game/core/SingletonComponent.h"
#include "game/core/logging/LogValue.h"
#include "game/platform/PlatformInfo.h"

#include <functional>
#include <string>

namespace velmora {

class PlayFabManager : public SingletonComponent<PlayFabManager> {
public:
    static constexpr int PLAYFAB_DISPLAYNAME_MIN_LENGTH = 3;
    static constexpr int PLAYFAB_DISPLAYNAME_MAX_LENGTH = 25;

    std::string playFabTitleId;
    std::string playFabId;
    std::string playerName;
    PlatformInfo::Clock::time_point lastRetrievedServerTime{};
    bool isOnline = false;  // not used

    void Awake() override;
    void Start() override;

    bool IsOnline() const { return false; }
    // Never finishes: the backend never comes online.
    engine::Wait::Awaiter WaitForOnline() const;
    PlatformInfo::Clock::time_point GetServerTime() const { return lastRetrievedServerTime; }
    int GetServerTimeDayOfYear() const;  // in local time
    // Takes the device's clock as the server time; the callback is not called.
    void GetServerTimeImmediate(const std::function<void()>& callback = {});
    void UpdateDisplayName(const std::string& displayName, const std::function<void(bool)>& callback = {});
    void GetTitleData(const std::function<void()>& /*callback*/ = {}) {}
    static void SendEvent(const std::string& /*eventName*/, const LogParameters& /*dict*/ = {}) {}
    void AuthenticateWithPlayFab() {}
    void LoginWithCustomId() {}
    void LoginWithFacebook() {}
    bool IsMyPlayfabId(const std::string& pId) const { return pId == playFabId; }
    void SetPlayfabTitle(const std::string& title) { playFabTitleId = title; }
    std::string GetUniqueIdentifier() const;
    // size random capital letters A..Z.
    static std::string RandomString(int size);
};

}  // namespace velmora

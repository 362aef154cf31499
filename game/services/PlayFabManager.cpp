/*
 * Answers the game's backend questions from local values. Awake publishes the online state and the
 * server's day through ServiceLinks, and Start takes the device's clock as the server time. That
 * time is a snapshot: it stands still until GetServerTimeImmediate takes another.
 */
#include "game/services/PlayFabManager.h"

#include "game/core/ServiceLinks.h"
#include "game/platform/Platform.h"
#include "game/platform/TimeFormat.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace velmora {

void PlayFabManager::Awake() {
    SingletonComponent::Awake();
    ServiceLinks::Current().isBackendOnline = [] { return IsManagerActive() && Instance()->IsOnline(); };
    // The day is 0 while no manager is active.
    ServiceLinks::Current().serverDayOfYear = [] { return IsManagerActive() ? Instance()->GetServerTimeDayOfYear() : 0; };
}

void PlayFabManager::Start() {
    lastRetrievedServerTime = Platform::Info().Now();
    if (playFabTitleId.empty()) engine::Log::Error("PlayfabTitle is not assigned!!!");
    AuthenticateWithPlayFab();
    // Everything after authentication waits for readiness, which never comes: no time sync, no names.
}

engine::Wait::Awaiter PlayFabManager::WaitForOnline() const {
    // The condition is constantly false, so a routine that awaits this never reaches its next
    // line.
    return engine::Wait::Until([] { return false; });
}

int PlayFabManager::GetServerTimeDayOfYear() const { return LocalDayOfYear(lastRetrievedServerTime); }

void PlayFabManager::GetServerTimeImmediate(const std::function<void()>& /*callback*/) {
    lastRetrievedServerTime = Platform::Info().Now();
}

void PlayFabManager::UpdateDisplayName(const std::string& /*displayName*/, const std::function<void(bool)>& callback) {
    // Refuses at once, within the call, so the caller is not left waiting.
    if (callback) callback(false);
}

std::string PlayFabManager::GetUniqueIdentifier() const { return Platform::Info().DeviceUniqueIdentifier(); }

std::string PlayFabManager::RandomString(int size) {
    std::string text;
    // The range ends before 26: 'A' + 25 is 'Z', while 'A' + 26 would be '['. A size of zero or
    // less gives an empty text.
    for (int i = 0; i < size; ++i) text += char('A' + engine::Random::Range(0, 26));
    return text;
}

}  // namespace velmora

/*
 * Turns a sign-in result into stored state, a log event and readiness. A failed sign-in makes the
 * manager ready too, so code that waits for it must read isLoggedIn for the outcome.
 */
#include "game/services/GameCenterManager.h"

#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"

#include "engine/core/Log.h"

namespace velmora {

void GameCenterManager::ProcessAuthentication(bool success) {
    isLoggedIn = success;
    logDict.clear();
    logDict.emplace("LoginResult", success ? "True" : "False");
    LogManager::LogCustom(LogCorvaneConstants::EVENT_GC_LOGIN_FINISH, logDict);
    if (!success) engine::Log::Debug("Failed to authenticate");
    SetManagerReady();
}

}  // namespace velmora

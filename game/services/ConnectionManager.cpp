/*
 * Keeps the latest status from the connectivity checker and turns it into log events. Awake
 * subscribes and starts the checks, Start begins the periodic report if a period is set, and
 * OnDestroy unsubscribes.
 */
#include "game/services/ConnectionManager.h"

#include "game/core/logging/LogCorvaneConstants.h"
#include "game/core/logging/LogManager.h"
#include "game/services/AdmobManager.h"

namespace velmora {

void ConnectionManager::Awake() {
    SingletonComponent::Awake();
    engine::Ref<ConnectionManager> self(this);
    checker = Connectivity::Checker();
    // The handler is in place before StartChecking, so the first result is not missed.
    checker->SetStatusChanged([self](ConnectionStatus status) {
        if (ConnectionManager* manager = self.Get()) manager->StatusChanged(status);
    });
    checker->StartChecking();
}

void ConnectionManager::Start() {
    if (logPeriod > 0) StartRoutine(LogStatusForever());
    SetManagerReady();
}

void ConnectionManager::OnDestroy() {
    if (checker) checker->SetStatusChanged(nullptr);
    SingletonComponent::OnDestroy();
}

engine::Routine ConnectionManager::LogStatusForever() {
    while (true) {
        co_await engine::Wait::Seconds(logPeriod);
        logDict.clear();
        logDict.emplace("ConnectionState", std::string(ToString(currentState)));
        LogManager::LogCustom(LogCorvaneConstants::EVENT_CONNECTION_STATUS, logDict);
    }
}

void ConnectionManager::StatusChanged(ConnectionStatus status) {
    // Only a direct step from NoDNSConnection counts; the first result after PendingCheck restarts
    // nothing. currentState must be updated after this test, as it still holds the previous status
    // here.
    if (status == ConnectionStatus::Connected && currentState == ConnectionStatus::NoDNSConnection) {
        LogManager::LogCustom(LogCorvaneConstants::EVENT_CONNECTION_OFFLINE_TO_ONLINE);
        AdmobManager::Instance()->Initialize();
    }
    currentState = status;
}

}  // namespace velmora

#pragma once
// Watches the connectivity checker: reports the status every logPeriod seconds and, when the device
// comes back from having no connection, asks the advertising manager to start again.
#include "game/core/ConnectivityChecker.h"
#include "game/core/SingletonComponent.h"
#include "game/core/logging/LogValue.h"

namespace velmora {

class ConnectionManager : public SingletonComponent<ConnectionManager> {
public:
    ConnectionStatus currentState = ConnectionStatus::PendingCheck;
    float logPeriod = 0;  // seconds between status events; none when 0
    LogParameters logDict;

    bool IsOnline() const { return currentState == ConnectionStatus::Connected; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StatusChanged(ConnectionStatus status);
    engine::Routine LogStatusForever();

    std::shared_ptr<ConnectivityChecker> checker;
};

}  // namespace velmora

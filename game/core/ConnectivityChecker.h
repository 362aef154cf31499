#pragma once
// The platform service that probes the network and reports one of four statuses. The game never goes
// online through its services, so the shipped checker assumes a connection once started; tests install a
// scripted one. Status changes arrive on the main thread.
#include "engine/core/EngineModule.h"

#include <functional>
#include <memory>
#include <string_view>

namespace velmora {

enum class ConnectionStatus : int { PendingCheck = 0, NoDNSConnection = 1, WalledGarden = 2, Connected = 3 };

std::string_view ToString(ConnectionStatus status);

class ConnectivityChecker {
public:
    using StatusChanged = std::function<void(ConnectionStatus)>;
    virtual ~ConnectivityChecker() = default;

    void SetStatusChanged(StatusChanged listener) { statusChanged = std::move(listener); }
    virtual void StartChecking() = 0;
    ConnectionStatus status() const { return current; }

protected:
    void Report(ConnectionStatus status);

private:
    StatusChanged statusChanged;
    ConnectionStatus current = ConnectionStatus::PendingCheck;
};

class AssumedConnectivity : public ConnectivityChecker {
public:
    void StartChecking() override { Report(ConnectionStatus::Connected); }
};

class ScriptedConnectivity : public ConnectivityChecker {
public:
    void StartChecking() override { started = true; }
    void Set(ConnectionStatus status) { Report(status); }
    bool started = false;
};

// The running engine's checker: the assumed one unless another was installed first.
class Connectivity : public engine::EngineModule {
public:
    static std::shared_ptr<ConnectivityChecker> Checker();
    static void Install(std::shared_ptr<ConnectivityChecker> checker);

private:
    std::shared_ptr<ConnectivityChecker> checker;
};

}  // namespace velmora

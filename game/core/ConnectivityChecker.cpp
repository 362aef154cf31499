/*
 * Keeps one connectivity checker per engine, in a module made on first use, and passes reported
 * statuses to a listener. AssumedConnectivity fills in when none is installed.
 */
#include "game/core/ConnectivityChecker.h"

#include "engine/core/Engine.h"

namespace velmora {

std::string_view ToString(ConnectionStatus status) {
    switch (status) {
        case ConnectionStatus::PendingCheck: return "PendingCheck";
        case ConnectionStatus::NoDNSConnection: return "NoDNSConnection";
        case ConnectionStatus::WalledGarden: return "WalledGarden";
        case ConnectionStatus::Connected: return "Connected";
    }
    // Reached only by a value outside the named ones.
    return "PendingCheck";
}

void ConnectivityChecker::Report(ConnectionStatus status) {
    // Stored before the call, so a listener that reads current sees the new status.
    current = status;
    if (statusChanged) statusChanged(status);
}

std::shared_ptr<ConnectivityChecker> Connectivity::Checker() {
    auto& module = engine::Engine::Current().GetOrAddModule<Connectivity>();
    if (!module.checker) module.checker = std::make_shared<AssumedConnectivity>();
    return module.checker;
}

// Callers still holding the earlier checker keep it alive; only later calls to Checker get this
// one.
void Connectivity::Install(std::shared_ptr<ConnectivityChecker> checker) {
    engine::Engine::Current().GetOrAddModule<Connectivity>().checker = std::move(checker);
}

}  // namespace velmora

#pragma once
// The loading scene's start-up: creates and configures the managers in a fixed order, waiting at fixed
// points for the ones the next steps need, and sets isReady at the end. Runs once per application start.
#include "engine/core/Component.h"

namespace velmora {

class InitializeGame : public engine::Component {
public:
    bool isReady = false;

    void Start() override { StartRoutine(StartUp()); }

private:
    engine::Routine StartUp();
    void ConfigureLogging();
    void ConfigureBackend();
    void RegisterRecords();
    void ConfigureServices();
    void ConfigureEconomyAndSound();
    void FirstLaunchOrUpdate();
    void ConfigureLeaderboards();
    void ConfigurePopUps();
};

}  // namespace velmora

#pragma once
// The device's facts with a clock that starts at a moment chosen by the seed and advances with the
// engine's real time. A seeded headless run then repeats exactly, even where the game seeds its own
// generator from the clock.
#include "game/platform/PlatformInfo.h"

#include <memory>

namespace velmora {

class SeededClockPlatformInfo : public PlatformInfo {
public:
    SeededClockPlatformInfo(std::shared_ptr<PlatformInfo> facts, uint32_t seed);

    std::string ApplicationVersion() const override { return facts->ApplicationVersion(); }
    std::string ApplicationIdentifier() const override { return facts->ApplicationIdentifier(); }
    std::optional<std::string> InstallerName() const override { return facts->InstallerName(); }
    std::string PlatformName() const override { return facts->PlatformName(); }
    std::string DeviceUniqueIdentifier() override { return facts->DeviceUniqueIdentifier(); }
    std::string SystemLanguage() const override { return facts->SystemLanguage(); }
    Clock::time_point Now() const override;

private:
    std::shared_ptr<PlatformInfo> facts;
    Clock::time_point start;
};

}  // namespace velmora

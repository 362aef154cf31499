#pragma once
// The real platform facts: the build's version, the process environment, the system clock, and a device
// id made once and kept in the data directory.
#include "game/platform/PlatformInfo.h"

#include <filesystem>

namespace velmora {

class SystemPlatformInfo : public PlatformInfo {
public:
    static constexpr const char* kDeviceIdFileName = "device-id";

    // The device id lives in dataDir; with an empty one it is made per run.
    explicit SystemPlatformInfo(std::filesystem::path dataDir) : dataDir(std::move(dataDir)) {}

    std::string ApplicationVersion() const override;
    std::string ApplicationIdentifier() const override;
    std::optional<std::string> InstallerName() const override { return std::nullopt; }
    std::string PlatformName() const override;
    std::string DeviceUniqueIdentifier() override;
    std::string SystemLanguage() const override;
    Clock::time_point Now() const override { return Clock::now(); }

private:
    std::filesystem::path dataDir;
    std::string deviceId;  // read or made on first use
};

}  // namespace velmora

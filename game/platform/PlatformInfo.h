#pragma once
// Facts about the device and the running build, behind one interface so tests can script them.
#include <chrono>
#include <optional>
#include <string>

namespace velmora {

class PlatformInfo {
public:
    using Clock = std::chrono::system_clock;

    virtual ~PlatformInfo() = default;
    virtual std::string ApplicationVersion() const = 0;  // dotted, "1.6.0"
    virtual std::string ApplicationIdentifier() const = 0;
    virtual std::optional<std::string> InstallerName() const = 0;  // none when the game was not installed by a store
    virtual std::string PlatformName() const = 0;                   // "Linux", "Android", ...
    virtual std::string DeviceUniqueIdentifier() = 0;               // the same on every run of this install
    virtual std::string SystemLanguage() const = 0;                 // a language name: "English", "German", ...
    virtual Clock::time_point Now() const = 0;
};

}  // namespace velmora

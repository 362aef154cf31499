/*
 * Answers each query straight from a public field, so what a test writes is what the next call
 * returns. The defaults are fixed, so a test that sets nothing still gets the same facts on each
 * run.
 */
#pragma once
// Platform facts a test sets as it likes, with a clock that moves only when told.
#include "game/platform/PlatformInfo.h"

namespace velmora {

class ScriptedPlatformInfo : public PlatformInfo {
public:
    std::string version = "1.6.0";
    std::string identifier = "org.example.velmora";
    // Empty by default, which stands for a game not installed by a store.
    std::optional<std::string> installer;
    std::string platformName = "Linux";
    // 32 lower-case hex digits, so it passes IsDeviceId.
    std::string deviceId = "0123456789abcdef0123456789abcdef";
    std::string language = "English";
    Clock::time_point now = Clock::time_point(std::chrono::seconds(1700000000));

    // Steps add up: two calls with 30 seconds move the clock by 60.
    void Advance(Clock::duration by) { now += by; }

    std::string ApplicationVersion() const override { return version; }
    std::string ApplicationIdentifier() const override { return identifier; }
    std::optional<std::string> InstallerName() const override { return installer; }
    std::string PlatformName() const override { return platformName; }
    std::string DeviceUniqueIdentifier() override { return deviceId; }
    std::string SystemLanguage() const override { return language; }
    Clock::time_point Now() const override { return now; }
};

}  // namespace velmora

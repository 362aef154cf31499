/*
 * Answers the platform questions from build-time constants, the compile target and the
 * environment. Only the device id has state: it is fetched on the first request and then kept in
 * the object.
 */
#include "game/platform/SystemPlatformInfo.h"

#include "game/platform/DeviceIdentifier.h"
#include "game/platform/SystemLanguage.h"

// The build passes the project's version; the fallback keeps a build without it working.
#ifndef VELMORA_VERSION
#define VELMORA_VERSION "1.6.0"
#endif

namespace velmora {

std::string SystemPlatformInfo::ApplicationVersion() const { return VELMORA_VERSION; }

std::string SystemPlatformInfo::ApplicationIdentifier() const { return "org.example.velmora"; }

std::string SystemPlatformInfo::PlatformName() const {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "OSX";
#elif defined(_WIN32)
    return "Windows";
#else
    // Any target not matched above reports itself as Linux too.
    return "Linux";
#endif
}

std::string SystemPlatformInfo::DeviceUniqueIdentifier() {
    // An empty dataDir is passed on as it is; joined with the file name it would become a relative
    // path in the working directory.
    if (deviceId.empty()) deviceId = LoadOrCreateDeviceId(dataDir.empty() ? dataDir : dataDir / kDeviceIdFileName);
    return deviceId;
}

std::string SystemPlatformInfo::SystemLanguage() const { return SystemLanguageFromEnvironment(); }

}  // namespace velmora

#pragma once
// Calendar views of a moment of the platform clock.
#include "game/platform/PlatformInfo.h"

#include <string>

namespace velmora {

// "2023-11-14T22:13:20Z"
std::string FormatUtcTimestamp(PlatformInfo::Clock::time_point moment);
// 1..366, in the device's time zone.
int LocalDayOfYear(PlatformInfo::Clock::time_point moment);

}  // namespace velmora

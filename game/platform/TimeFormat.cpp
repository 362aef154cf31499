/*
 * Converts a clock moment to whole seconds and breaks it into calendar fields, in UTC for the
 * timestamp and in local time for the day number.
 */
#include "game/platform/TimeFormat.h"

#include <ctime>

#include <fmt/format.h>

namespace velmora {

std::string FormatUtcTimestamp(PlatformInfo::Clock::time_point moment) {
    std::time_t seconds = PlatformInfo::Clock::to_time_t(moment);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 123 and 10 print as 2023-11.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                       utc.tm_min, utc.tm_sec);
}

int LocalDayOfYear(PlatformInfo::Clock::time_point moment) {
    std::time_t seconds = PlatformInfo::Clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_yday starts at 0: January 1 gives 1, December 31 of a leap year 366.
    return local.tm_yday + 1;
}

}  // namespace velmora

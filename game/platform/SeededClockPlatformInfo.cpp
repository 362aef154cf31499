/*
 * Passes the facts through and replaces only the clock.
 */
#include "game/platform/SeededClockPlatformInfo.h"

#include "engine/core/Time.h"

namespace velmora {

// The seed counts in seconds, so seed 5 starts five seconds after seed 0.
SeededClockPlatformInfo::SeededClockPlatformInfo(std::shared_ptr<PlatformInfo> facts, uint32_t seed)
    : facts(std::move(facts)), start(Clock::time_point(std::chrono::seconds(1700000000) + std::chrono::seconds(seed))) {}

PlatformInfo::Clock::time_point SeededClockPlatformInfo::Now() const {
    auto elapsed = std::chrono::duration<double>(engine::Time::realtimeSinceStartup());
    // Fractional seconds need an explicit cast to the clock's whole ticks.
    return start + std::chrono::duration_cast<Clock::duration>(elapsed);
}

}  // namespace velmora

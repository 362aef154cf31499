#pragma once
// Clock and interface helpers of the game's own code.
#include <chrono>
#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace velmora {

class Utilities {
public:
    static double SystemTimeInMilliseconds();  // since 1970-01-01 UTC
    // From the named pool, under `parent` or else the object tagged "CanvasFG"; scale 1, position 0.
    static engine::GameObject* CreateUIPrefabWithPool(std::string_view poolName, engine::Transform* parent = nullptr);
};

class Extensions {
public:
    // Whole seconds since 1970-01-01 UTC, truncated.
    static int64_t ToUnixTimestamp(std::chrono::system_clock::time_point dateTime) {
        return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
    }
    // The time in 100-nanosecond ticks, its low 32 bits: what the random generator is seeded with.
    static uint32_t TickSeed(std::chrono::system_clock::time_point dateTime) {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
        return uint32_t(std::chrono::duration_cast<Ticks>(dateTime.time_since_epoch()).count());
    }
};

}  // namespace velmora

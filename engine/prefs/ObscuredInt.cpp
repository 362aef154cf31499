#include "engine/prefs/ObscuredInt.h"

#include <random>

namespace engine {

// Masks only have to be unpredictable to a memory scanner, not to a cryptographer: a per-thread splitmix64
// seeded once from the system keeps every assignment cheap.
std::uint32_t ObscuredInt::NewMask() {
    thread_local std::uint64_t state = (std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
    for (;;) {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        const auto mask = std::uint32_t((z ^ (z >> 31)) >> 16);
        if (mask != 0) return mask;
    }
}

}  // namespace engine

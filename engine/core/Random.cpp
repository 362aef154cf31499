/*
 * Steps a four-word xorshift state and maps its 32-bit output onto ranges; equal seeds and equal
 * call orders repeat the same results.
 */
#include "engine/core/Random.h"

namespace engine {

void RandomGenerator::InitState(uint32_t seed) {
    // Spread the seed over the four words so nearby seeds give unrelated streams.
    x = seed;
    // The added 1 keeps seed 0 usable: y becomes 1, whereas an all-zero state would yield only
    // zeros.
    y = x * 1812433253u + 1u;
    z = y * 1812433253u + 1u;
    w = z * 1812433253u + 1u;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(NextUInt() % span));
}

// 23 bits fit a float exactly, so the top value divides to exactly 1.
float RandomGenerator::Value() { return float(NextUInt() & 0x7FFFFFu) / float(0x7FFFFFu); }

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

RandomGenerator& Random::Global() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace engine

#pragma once
// The engine's seedable generator (xorshift128). One global instance serves the game, as its code expects;
// a test or a headless run seeds it for repeatable results.
#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0x2545F491u) { InitState(seed); }
    void InitState(uint32_t seed);
    uint32_t NextUInt();
    // Integers: min included, max excluded (max <= min answers min).
    int Range(int min, int max);
    // Reals: both ends included.
    float Range(float min, float max);
    float Value();  // 0..1, both included

private:
    uint32_t x = 0, y = 0, z = 0, w = 0;
};

namespace Random {
RandomGenerator& Global();
inline void InitState(uint32_t seed) { Global().InitState(seed); }
inline int Range(int min, int max) { return Global().Range(min, max); }
inline float Range(float min, float max) { return Global().Range(min, max); }
inline float Value() { return Global().Value(); }
}  // namespace Random

}  // namespace engine

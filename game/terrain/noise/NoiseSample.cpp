/*
 * Produces repeatable one-dimensional noise: a hash gives each whole-number position a value, and
 * evaluate blends the two values around x and scales the result by the amplitude. The same
 * position and seed give the same value, so no table is stored. The setters keep length and
 * smoothnes within limits that the interpolation relies on.
 */
#include "game/terrain/noise/NoiseSample.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Hillforge2D {

namespace TerrainMath {
float cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }

float atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

// Converting an out-of-range float to an integer is undefined in C++, so such values are clamped
// first. The upper test uses 2147483648 because a float cannot hold the largest int32 exactly.
int32_t to_int(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}
}  // namespace TerrainMath

void NoiseSample::set_amplitude(float value) { _amplitude = value < 0 ? 0.0f : value; }

// The lower limit keeps the division by the length in interpolated_uniform_value away from zero.
void NoiseSample::set_length(float value) { _length = std::max(value, 0.01f); }

void NoiseSample::set_smoothnes(float value) { _smoothnes = std::clamp(value, 0.0f, 1.0f); }

NoiseSample NoiseSample::clone() const {
    NoiseSample copy;
    copy.seed = seed;
    copy.set_amplitude(_amplitude);
    copy.set_length(_length);
    copy.set_smoothnes(_smoothnes);
    copy.offset = offset;
    return copy;
}

float NoiseSample::evaluate(float x) const {
    return interpolated_uniform_value(x, seed ? seed->value : 0, _length, offset, _smoothnes) * _amplitude;
}

float NoiseSample::uniform_value(int32_t x, int32_t seed) {
    // Unsigned arithmetic: the hash relies on products and sums wrapping modulo 2^32.
    uint32_t n = static_cast<uint32_t>(x) + static_cast<uint32_t>(seed) * 57u;
    n = n ^ (n << 13);
    // The mask clears the sign bit, so the cast gives no negative number and the result lies
    // between about -1 and 1. Position 0 with seed 0 gives m = 1376312589 and about -0.28.
    uint32_t m = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    return 1.0f - static_cast<float>(static_cast<int32_t>(m)) * 9.313226e-10f;
}

float NoiseSample::interpolated_uniform_value(float x, int32_t seed, float scale_factor, float offset,
                                              float smootnes) {
    float u = x / scale_factor + offset;
    // u - trunc(u) is the fraction the lattice index leaves; it stays exact (and 0) past the int range.
    float whole = std::trunc(u);
    int32_t i = TerrainMath::to_int(whole);
    // Truncation goes towards zero, so f is negative for negative u. For u = -2.25 the index is
    // -2, f is -0.25, and the blend goes towards -3 with weight 0.25.
    float f = u - whole;
    float a = uniform_value(i, seed);
    if (u >= 0) return cosine(a, uniform_value(TerrainMath::wrap_add(i, 1), seed), f, smootnes);
    return cosine(a, uniform_value(TerrainMath::wrap_add(i, -1), seed), -f, smootnes);
}

float NoiseSample::cosine(float a, float b, float w, float smoothnes) {
    float curve = (1.0f - TerrainMath::cos(w * TerrainMath::pi)) / 2.0f;
    // Smoothnes 0 leaves the plain linear weight and 1 the full cosine curve. For w = 0.25 and
    // smoothnes 0.5 the weight is about 0.198, between 0.25 and 0.146.
    return a + (b - a) * (w + (curve - w) * smoothnes);
}

float NoiseSample::linear(float a, float b, float w) { return a + (b - a) * w; }

float NoiseSample::normalized_value(float x, int32_t seed) {
    // Maps the noise range of about -1 to 1 onto 0 to 1, with a lattice spacing of 1 and full
    // cosine smoothing.
    return (interpolated_uniform_value(x, seed, 1.0f, 0.0f, 1.0f) + 1.0f) / 2.0f;
}

}  // namespace Hillforge2D

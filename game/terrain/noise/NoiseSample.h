#pragma once
// One value-noise layer of the ground, and the lattice hash and interpolation that all randomness of the
// terrain rests on. Single precision throughout, so a seed gives the same ground on every machine.
#include <cstdint>
#include <memory>

#include "game/terrain/noise/Seed.h"

namespace engine {
template <class T> class FieldTable;
}

namespace Hillforge2D {

class NoiseSample {
public:
    // Shared, not owned: clones of a sample follow its seed when the terrain initialises it.
    std::shared_ptr<Seed> seed = std::make_shared<Seed>();
    float offset = 0;  // phase shift of the lattice, in lattice units

    float amplitude() const { return _amplitude; }
    void set_amplitude(float value);  // negative values store 0
    float length() const { return _length; }
    void set_length(float value);  // at least 0.01
    float smoothnes() const { return _smoothnes; }
    void set_smoothnes(float value);  // clamped to 0..1

    // Same shape, same seed object.
    NoiseSample clone() const;

    // Documents name the clamped properties: amplitude, length, smoothnes.
    static void Fields(engine::FieldTable<NoiseSample>& t);

    // interpolated_uniform_value(x, seed, length, offset, smoothnes) * amplitude.
    float evaluate(float x) const;

    // Lattice value in -1..1 at integer position x.
    static float uniform_value(int32_t x, int32_t seed);
    // The lattice read at x / scale_factor + offset; negative positions interpolate outward from zero.
    static float interpolated_uniform_value(float x, int32_t seed, float scale_factor, float offset,
                                            float smootnes);
    // Straight line at smoothnes 0, cosine curve at 1.
    static float cosine(float a, float b, float w, float smoothnes);
    static float linear(float a, float b, float w);
    // Smooth noise at x mapped to 0..1: the source of every seeded choice of the terrain.
    static float normalized_value(float x, int32_t seed);

private:
    float _amplitude = 1;
    float _length = 1;
    float _smoothnes = 1;
};

// Single-precision pi and the trigonometry the terrain uses, evaluated in double and rounded so the
// results do not depend on the platform's float functions.
namespace TerrainMath {
inline constexpr float pi = 3.1415927f;
inline constexpr float rad_to_deg = 57.29578f;
float cos(float radians);
float atan2(float y, float x);
// A whole float as an int, saturating at the int range; NaN gives 0.
int32_t to_int(float whole);
// a + b wrapping modulo 2^32, as every "seed + k" of the terrain does.
inline int32_t wrap_add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace TerrainMath

}  // namespace Hillforge2D

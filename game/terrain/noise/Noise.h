#pragma once
// A complete height function: summed noise layers standing on a straight sloped base line.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/terrain/noise/NoiseList.h"
#include "game/terrain/noise/NoiseSample.h"

namespace Hillforge2D {

struct Noise {
    using Samples = std::vector<std::shared_ptr<NoiseSample>>;

    float slope = 0;
    engine::Vector2 slope_offset;  // base line: (slope_offset.x + x) * slope + slope_offset.y
    Samples samples;               // summed in order; entries may be shared with a list or another noise

    Noise() = default;
    // Shares the list's sample objects; slope_offset stays zero.
    explicit Noise(const NoiseList& list);

    // New sample objects (sharing their seeds) in a new array.
    Noise clone() const;

    float value_at(float x) const;
    // Cosine blend from this noise (t = 0) to `second` (t = 1).
    float value_at(float x, float t, const Noise& second) const;
    // Ground angle in degrees, from heights `accuracy` either side of x.
    float angle_at(float x, float accuracy) const;
    // As above, with the blend weight moving along over a block of `width`.
    float angle_at(float x, float t, const Noise& second, float width, float accuracy) const;

    void init(int32_t master_seed);

    // Editor operations.
    void add_sample(std::shared_ptr<NoiseSample> s);
    void remove_item(int index);

    // Sum of the samples' evaluate + amplitude, plus x * slope (no offset).
    static float value_at(float x, const Samples& samples, float slope);
    // The offset that starts a new base line where the old one stands at `handle`.
    static engine::Vector2 calculate_slope_offset(float handle, float old_slope, engine::Vector2 old_offset);
};

}  // namespace Hillforge2D

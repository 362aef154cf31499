/*
 * Evaluates terrain height as the sum of the noise samples plus a sloped base line, and derives
 * ground angles from heights on either side of a point. A second Noise can be blended in, which
 * gives a gradual change from one terrain to another. Sampling changes nothing; init has to run
 * first, since evaluate reads the value of the seeds it initialises.
 */
#include "game/terrain/noise/Noise.h"

#include "game/terrain/ArrayEditing.h"

namespace Hillforge2D {

namespace {
// Each layer adds 0..2 * amplitude: a sample never pulls the ground below its base line.
float sum_of_samples(float x, const Noise::Samples& samples) {
    float sum = 0;
    for (const auto& sample : samples) {
        if (sample) sum += sample->evaluate(x) + sample->amplitude();
    }
    return sum;
}
}  // namespace

Noise::Noise(const NoiseList& list) : slope(list.slope), samples(list.samples) {}

Noise Noise::clone() const {
    Noise copy;
    copy.slope = slope;
    copy.slope_offset = slope_offset;
    copy.samples.reserve(samples.size());
    for (const auto& sample : samples) {
        // Null entries are copied as null, so indices match between the original and the clone.
        copy.samples.push_back(sample ? std::make_shared<NoiseSample>(sample->clone()) : nullptr);
    }
    return copy;
}

float Noise::value_at(float x) const {
    return sum_of_samples(x, samples) + (slope_offset.x + x) * slope + slope_offset.y;
}

float Noise::value_at(float x, float t, const Noise& second) const {
    float v = value_at(x);
    float s = second.value_at(x);
    // The weight starts and ends with zero slope, so the blend adds no kink at t = 0 or 1. At t =
    // 0.25 it is about 0.146, which takes heights 10 and 20 to about 11.46.
    return v + (1.0f - TerrainMath::cos(t * TerrainMath::pi)) / 2.0f * (s - v);
}

float Noise::angle_at(float x, float accuracy) const {
    float right = x + accuracy;
    float left = x - accuracy;
    return TerrainMath::atan2(value_at(right) - value_at(left), right - left) * TerrainMath::rad_to_deg;
}

float Noise::angle_at(float x, float t, const Noise& second, float width, float accuracy) const {
    float right = x + accuracy;
    float left = x - accuracy;
    // A step of accuracy in x is accuracy / width in t: 0.5 on a block 20 wide moves t by 0.025.
    // The width must not be zero.
    float rise = value_at(right, t + accuracy / width, second) - value_at(left, t - accuracy / width, second);
    return TerrainMath::atan2(rise, right - left) * TerrainMath::rad_to_deg;
}

void Noise::init(int32_t master_seed) {
    for (const auto& sample : samples) {
        if (sample && sample->seed) sample->seed->initialize(master_seed);
    }
}

void Noise::add_sample(std::shared_ptr<NoiseSample> s) { samples.push_back(std::move(s)); }

void Noise::remove_item(int index) { remove_item_at(samples, index); }

float Noise::value_at(float x, const Samples& samples, float slope) { return sum_of_samples(x, samples) + x * slope; }

engine::Vector2 Noise::calculate_slope_offset(float handle, float old_slope, engine::Vector2 old_offset) {
    // Moves the base line's pivot to the handle, so the height there holds for any new slope. With
    // slope 0.5, offset (0, 1) and handle 10 the result is (-10, 6), and the old line also stands
    // at 6 there.
    return {-handle, old_offset.y + (old_offset.x + handle) * old_slope};
}

}  // namespace Hillforge2D

/*
 * Fills a list of offsets when a punch or shake is built, then reads it back as a continuous path
 * by progress. Each offset takes an equal share of the time. Both builders replace the old list
 * and choose how the reader moves between entries.
 */
#include "engine/tween/Oscillation.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds to whole swings, so a short tween may get none: vibrato 10 over 0.04 s gives 0.
int SwingCount(float duration, int vibrato) { return std::max(0, int(std::lround(float(vibrato) * duration))); }

}  // namespace

void Oscillation::BuildPunch(const Channels& punch, float duration, int vibrato, float elasticity) {
    elasticity = Mathf::Clamp01(elasticity);
    const int swings = SwingCount(duration, vibrato);
    offsets.clear();
    offsets.push_back(punch);
    for (int i = 1; i <= swings; ++i) {
        // Dividing by swings + 1 keeps the last swing above zero: 4 swings get 0.8, 0.6, 0.4 and
        // 0.2.
        const float amplitude = 1.0f - float(i) / float(swings + 1);
        const bool back = i % 2 == 1;
        offsets.push_back(punch * (back ? -amplitude * elasticity : amplitude));
    }
    offsets.push_back({});
    smooth = true;
}

void Oscillation::BuildShake(const Channels& strength, int count, float duration, int vibrato, float randomness,
                             bool fadeOut, RandomGenerator& random) {
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    const int jumps = std::max(1, SwingCount(duration, vibrato));
    offsets.clear();
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < jumps; ++i) {
        const float magnitude = fadeOut ? 1.0f - float(i) / float(jumps) : 1.0f;
        const float radians = angle * Mathf::Deg2Rad;
        Channels offset;
        offset.v[0] = std::cos(radians) * strength.v[0] * magnitude;
        if (count > 1) offset.v[1] = std::sin(radians) * strength.v[1] * magnitude;
        offsets.push_back(offset);
        // Half a turn, give or take the randomness, sends the next jump back across the start.
        angle += 180.0f + random.Range(-randomness, randomness);
    }
    offsets.push_back({});
    smooth = false;
}

Channels Oscillation::At(float fraction) const {
    if (offsets.empty() || fraction <= 0 || fraction >= 1) return {};
    // With 4 offsets, a fraction of 0.375 gives position 1.5: halfway from the first offset to the
    // second.
    const float position = fraction * float(offsets.size());
    const size_t segment = std::min(size_t(position), offsets.size() - 1);
    float u = position - float(segment);
    if (smooth) u = (1 - std::cos(u * Mathf::PI)) / 2;
    const Channels from = segment == 0 ? Channels{} : offsets[segment - 1];
    return Channels::Lerp(from, offsets[segment], u);
}

}  // namespace engine

/*
 * Builds keyframe curves and reads values from them. The constructor sorts the keys once, and the
 * binary search in Evaluate depends on that order. Evaluate answers the empty and out-of-range
 * cases itself, so Hermite is only handed two neighbouring keys with the time between them.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so valueEnd is dropped and the curve is
    // constant.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

namespace {
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    float dt = k1.time - k0.time;
    // Tangents are slopes per unit of time, while t runs from 0 to 1, hence the scaling by dt. For
    // a line from (0, 0) to (2, 10) the slope is 5 and m0 = m1 = 10; at time 0.5, t is 0.25 and
    // the sum is 1.40625 + 1.5625 - 0.46875 = 2.5.
    float m0 = k0.outTangent * dt;
    float m1 = k1.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    float t = (time - k0.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN reads as the start
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly later than time. The checks above rule out both ends of the
    // list, so next - 1 exists and dt in Hermite is above zero even when keys share a time; of
    // such keys the last one leads onward.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

}  // namespace engine

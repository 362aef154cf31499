/*
 * Checks curve evaluation against values worked out by hand: cubic Hermite spans between keys, and
 * the nearest end key's value outside them. An empty curve gives 0 everywhere.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

struct Sample {
    float time, value;
};

void expect_samples(const AnimationCurve& curve, std::initializer_list<Sample> samples, const char* what) {
    for (Sample s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-6f) << what << " at " << s.time;
}

TEST(AnimationCurve, EmptyAndSingleKey) {
    expect_samples(AnimationCurve(), {{-1, 0}, {0, 0}, {3, 0}}, "empty");
    // The fields are time, value, incoming tangent and outgoing tangent; with no second key the
    // tangents have no effect.
    expect_samples(AnimationCurve({Keyframe{2, 7, 1, 1}}), {{-1, 7}, {2, 7}, {9, 7}}, "one key");
}

TEST(AnimationCurve, LinearAndEaseInOut) {
    expect_samples(AnimationCurve::Linear(0, 0, 2, 4), {{-1, 0}, {0, 0}, {0.5f, 1}, {1, 2}, {2, 4}, {5, 4}},
                   "linear");
    // Flat ends: h01(t) = 3t^2 - 2t^3.
    expect_samples(AnimationCurve::EaseInOut(0, 0, 1, 1), {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}},
                   "ease in out");
    expect_samples(AnimationCurve::EaseInOut(1, 2, 3, 0), {{0, 2}, {2, 1}, {4, 0}}, "ease in out falling");
    // Both ends share time 1, so a span would have zero length to divide by; only one key remains.
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 1, 8).length(), 1);
}

TEST(AnimationCurve, HermiteWithTangentsScaledByTheKeySpacing) {
    // m0 = 2 * dt = 4, m1 = -1 * dt = -2; values worked out from the Hermite basis by hand.
    AnimationCurve curve({Keyframe{0, 1, 0, 2}, Keyframe{2, 3, -1, 0}});
    // At time 0.5, t is 0.25: 0.84375 * 1 + 0.140625 * 4 + 0.15625 * 3 + 0.046875 * 2 = 1.96875.
    expect_samples(curve, {{0, 1}, {0.5f, 1.96875f}, {1.5f, 3.15625f}, {2, 3}, {-4, 1}, {6, 3}}, "tangents");
}

TEST(AnimationCurve, KeysAreSortedAndEachSpanUsesItsOwnPair) {
    AnimationCurve curve({Keyframe{1, 5, 0, 0}, Keyframe{0, 0, 0, 0}, Keyframe{2, 0, 0, 0}});
    EXPECT_EQ(curve.keys().front().time, 0);
    expect_samples(curve, {{0, 0}, {0.5f, 2.5f}, {1, 5}, {1.5f, 2.5f}, {2, 0}}, "three keys");
}

TEST(AnimationCurve, AnInfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve steps({Keyframe{0, 1, 0, inf}, Keyframe{1, 4, 0, 0}});
    // The value does not ease towards 4: it is still 1 at 0.99 and jumps at the key itself.
    expect_samples(steps, {{0, 1}, {0.99f, 1}, {1, 4}}, "step");
}

}  // namespace

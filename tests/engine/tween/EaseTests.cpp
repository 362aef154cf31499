/*
 * Checks the easing curves as plain functions of progress, with no tween or engine running. One
 * test walks the whole range of curves and holds their ends to exact values, and the other
 * compares chosen curves with known values in between.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::EaseValue;

namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // The loop counts through the enum's numbers, so a curve is covered only if it lies between
    // Linear and InOutBounce.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        // Exact on purpose: an exponential such as 2^(10(t-1)) gives about 0.001 at 0, so the ends
        // need their own handling.
        EXPECT_EQ(EaseValue(Ease(e), 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(Ease(e), 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(Ease(e), -0.5f), 0.0f);  // progress outside 0..1 is held at the ends
        EXPECT_EQ(EaseValue(Ease(e), 1.5f), 1.0f);
    }
}

struct Midpoint {
    Ease ease;
    float t;
    float expected;
    // Only the back curves' rows depend on this, and a row that leaves it out gets the library's
    // default.
    float overshoot = engine::kBackOvershoot;
};

TEST(Ease, CurvesPassThroughKnownPoints) {
    // InOutQuad at 0.25 is 2 * 0.0625 = 0.125. The bounces follow from each other: InBounce at 0.5
    // is 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that.
    const Midpoint cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 0.5f, 0.875f, 0.0f},  // no overshoot: a plain cubic
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Midpoint& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ease " << int(c.ease) << " at " << c.t);
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.overshoot), c.expected, 1e-5f);
    }
}

}  // namespace

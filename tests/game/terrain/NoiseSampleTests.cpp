/*
 * Pins down the one-dimensional value noise behind the terrain. An integer hash gives each lattice
 * point a value from -1 to 1, interpolation blends two neighbouring points, and a NoiseSample
 * object adds length, offset, smoothnes, seed and amplitude on top. The tests follow that order,
 * and the first ones compare printed digits, so even a tiny change in the arithmetic shows up.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/terrain/noise/NoiseSample.h"

using Hillforge2D::NoiseSample;

namespace {

std::string digits(float v) { return fmt::format("{:.8f}", static_cast<double>(v)); }

struct LatticeCase {
    int32_t x, seed;
    const char* printed;
};

TEST(NoiseSampleHash, LatticeValuesMatchPrintedDigits) {
    const LatticeCase cases[] = {
        {0, 0, "-0.28179097"},
        {1, 0, "-0.22637308"},
        {-1, 0, "0.90012628"},
        {0, 1, "0.20434397"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(digits(NoiseSample::uniform_value(c.x, c.seed)), c.printed) << "x " << c.x << " seed " << c.seed;
    }
}

// The last check also means that a seed only shifts the lattice: seed 1 reads the values of seed 0
// from 57 points further on.
TEST(NoiseSampleHash, WrapsAtTheIntLimitsAndStaysInRange) {
    // Seeds and positions at the limits overflow every product of the hash: it must wrap, not trap.
    const int32_t extremes[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, std::numeric_limits<int32_t>::max()};
    for (int32_t x : extremes) {
        for (int32_t seed : extremes) {
            float v = NoiseSample::uniform_value(x, seed);
            EXPECT_GE(v, -1.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
    // x + seed * 57 is what the hash sees: equal sums give equal values.
    EXPECT_EQ(NoiseSample::uniform_value(57, 0), NoiseSample::uniform_value(0, 1));
}

struct InterpolationCase {
    float x;
    float smoothnes;
    const char* printed;
};

// Halfway between two points the straight and the cosine weight are both 0.5, so smoothnes changes
// nothing: (-0.28179097 - 0.22637308) / 2 gives -0.25408202 either way.
TEST(NoiseSampleInterpolation, MidpointsMatchPrintedDigits) {
    const InterpolationCase cases[] = {
        {0.5f, 0.0f, "-0.25408202"},
        {0.5f, 1.0f, "-0.25408202"},
        {-0.5f, 1.0f, "0.30916762"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(digits(NoiseSample::interpolated_uniform_value(c.x, 0, 1, 0, c.smoothnes)), c.printed)
            << "x " << c.x << " smoothnes " << c.smoothnes;
    }
}

// The pair of lattice points changes at whole positions, so both sides are tried. With smoothnes 1
// the weight at a distance of 0.001 is only about 2.5e-6, which keeps the error far below 1e-4; a
// straight blend could exceed it.
TEST(NoiseSampleInterpolation, WholePositionsGiveTheLatticeValueExactlyAndTheCurveIsContinuous) {
    for (int32_t p : {-3, -1, 0, 1, 4}) {
        float lattice = NoiseSample::uniform_value(p, 7);
        EXPECT_EQ(NoiseSample::interpolated_uniform_value(static_cast<float>(p), 7, 1, 0, 1), lattice) << p;
        for (float side : {-1e-3f, 1e-3f}) {
            float near = NoiseSample::interpolated_uniform_value(static_cast<float>(p) + side, 7, 1, 0, 1);
            EXPECT_NEAR(near, lattice, 1e-4f) << p << " approached by " << side;
        }
    }
}

TEST(NoiseSampleInterpolation, ScaleAndOffsetMoveTheLattice) {
    // x / scale + offset: x 30 on a lattice of 10 shifted by 0.5 reads lattice point 3.5.
    EXPECT_EQ(NoiseSample::interpolated_uniform_value(30, 2, 10, 0.5f, 1),
              NoiseSample::interpolated_uniform_value(3.5f, 2, 1, 0, 1));
    // Negative positions blend outward: -2.25 lies a quarter from -2 toward -3.
    float a = NoiseSample::uniform_value(-2, 2);
    float b = NoiseSample::uniform_value(-3, 2);
    // smoothnes 0 makes the weight the plain fraction 0.25, so the cosine stays out of the
    // expected value.
    EXPECT_FLOAT_EQ(NoiseSample::interpolated_uniform_value(-2.25f, 2, 1, 0, 0), a + (b - a) * 0.25f);
}

// The last argument mixes the two weights. At 0.25 the straight one gives 3, the curved one about
// 2.586, and an even mix uses their mean weight 0.198 and gives about 2.793.
TEST(NoiseSampleInterpolation, CosineMixesStraightAndCurvedWeights) {
    EXPECT_FLOAT_EQ(NoiseSample::cosine(2, 6, 0.25f, 0), 3.0f);
    float curved = (1 - std::cos(0.25 * 3.14159265358979)) / 2;  // 0.1464466
    EXPECT_NEAR(NoiseSample::cosine(2, 6, 0.25f, 1), 2 + 4 * curved, 1e-6);
    EXPECT_NEAR(NoiseSample::cosine(2, 6, 0.25f, 0.5f), 2 + 4 * (0.25 + curved) / 2, 1e-6);
    EXPECT_FLOAT_EQ(NoiseSample::linear(2, 6, 0.75f), 5.0f);
}

TEST(NoiseSampleInterpolation, NormalizedValueMapsToZeroOne) {
    EXPECT_FLOAT_EQ(NoiseSample::normalized_value(0, 0), (-0.28179097f + 1) / 2);
    for (float x = -20; x <= 20; x += 0.37f) {
        float v = NoiseSample::normalized_value(x, 123);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

// Dividing by 0.01 takes even 3e9 to 3e11, far outside int32_t, where a plain float to int
// conversion is undefined in C++. The test fixes only the range of the result, not which lattice
// value is read.
TEST(NoiseSampleInterpolation, PositionsBeyondTheIntRangeStayLatticeValues) {
    for (float x : {1e12f, -1e12f, 3e9f, -3e9f}) {
        float v = NoiseSample::interpolated_uniform_value(x, 0, 0.01f, 0, 1);
        EXPECT_GE(v, -1.0f) << x;
        EXPECT_LE(v, 1.0f) << x;
    }
}

struct ClampCase {
    const char* property;
    float stored;
    float expected;
};

// amplitude has a floor of 0, smoothnes stays within 0 to 1, and length stops at 0.01 because
// positions are divided by it.
TEST(NoiseSampleProperties, SettersClamp) {
    const ClampCase cases[] = {
        {"amplitude", -3, 0}, {"amplitude", 2.5f, 2.5f}, {"length", 0, 0.01f},   {"length", -4, 0.01f},
        {"length", 7, 7},     {"smoothnes", 2, 1},       {"smoothnes", -1, 0}, {"smoothnes", 0.4f, 0.4f},
    };
    for (const auto& c : cases) {
        NoiseSample s;
        std::string p = c.property;
        if (p == "amplitude") s.set_amplitude(c.stored);
        if (p == "length") s.set_length(c.stored);
        if (p == "smoothnes") s.set_smoothnes(c.stored);
        float got = p == "amplitude" ? s.amplitude() : p == "length" ? s.length() : s.smoothnes();
        EXPECT_EQ(got, c.expected) << p << " set to " << c.stored;
    }
}

TEST(NoiseSampleProperties, CloneCopiesShapeAndSharesTheSeed) {
    NoiseSample s;
    s.set_amplitude(3);
    s.set_length(12);
    s.set_smoothnes(0.25f);
    s.offset = 0.7f;
    s.seed->value = 41;
    NoiseSample c = s.clone();
    EXPECT_EQ(c.amplitude(), 3);
    EXPECT_EQ(c.length(), 12);
    EXPECT_EQ(c.smoothnes(), 0.25f);
    EXPECT_EQ(c.offset, 0.7f);
    EXPECT_EQ(c.seed, s.seed);
    s.seed->value = 42;  // initialising the source re-seeds the clone
    EXPECT_EQ(c.evaluate(5), s.evaluate(5));
}

// Length acts as the scale, so x 27 reads lattice position 27 / 10 + 0.5 = 3.2. Lattice values
// stay within 1, which bounds the result by the amplitude.
TEST(NoiseSampleProperties, EvaluateScalesTheLatticeByAmplitude) {
    NoiseSample s;
    s.set_amplitude(4);
    s.set_length(10);
    s.offset = 0.5f;
    s.set_smoothnes(0.3f);
    s.seed->value = 9;
    EXPECT_EQ(s.evaluate(27), NoiseSample::interpolated_uniform_value(27, 9, 10, 0.5f, 0.3f) * 4);
    for (float x = -50; x < 50; x += 1.3f) {
        EXPECT_LE(std::fabs(s.evaluate(x)), 4.0f);
    }
}

}  // namespace

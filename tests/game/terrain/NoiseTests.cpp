/*
 * Tests terrain height as a sum of noise layers over a sloped base line. Each layer is raised by
 * its own amplitude so that it never dips below the line, and the line itself is (slope_offset.x +
 * x) * slope + slope_offset.y. Further tests blend two noises, measure angles, move the point
 * where a new slope begins, and check which operations share samples or seeds and which copy them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/terrain/noise/Noise.h"

using Hillforge2D::Noise;
using Hillforge2D::NoiseList;
using Hillforge2D::NoiseSample;

namespace {

// Sets the seed value directly and leaves its type, offset and smoothnes at their defaults.
std::shared_ptr<NoiseSample> sample(float amplitude, float length, int32_t seed) {
    auto s = std::make_shared<NoiseSample>();
    s->set_amplitude(amplitude);
    s->set_length(length);
    s->seed->value = seed;
    return s;
}

class NoiseFixture : public ::testing::Test {
protected:
    Noise hills;  // two layers on a gentle slope, shifted
    void SetUp() override {
        hills.slope = 0.2f;
        hills.slope_offset = {3, -1};
        hills.samples = {sample(2, 10, 5), sample(0.5f, 2, 6)};
    }
};

// The two layers together add between 0 and 2 * (2 + 0.5) = 5. The base line at x 0 is 3 * 0.2 - 1
// = -0.4, and that same -0.4 separates the static form from the member.
TEST_F(NoiseFixture, HeightIsSamplesAboveTheBaseLine) {
    for (float x : {-13.0f, 0.0f, 4.5f, 40.0f}) {
        float layers = 0;
        for (const auto& s : hills.samples) layers += s->evaluate(x) + s->amplitude();
        EXPECT_FLOAT_EQ(hills.value_at(x), layers + (3 + x) * 0.2f - 1) << x;
    }
    // The static form: samples plus x * slope, the offset left out.
    EXPECT_FLOAT_EQ(Noise::value_at(7, hills.samples, 0.2f), hills.value_at(7) - (3 * 0.2f - 1));
}

TEST(Noise, WithoutSamplesOnlyTheBaseLineRemains) {
    Noise n;
    n.slope = -0.5f;
    n.slope_offset = {2, 4};
    EXPECT_FLOAT_EQ(n.value_at(6), (2 + 6) * -0.5f + 4);
}

// The sample swings between -1 and 1, and raising it by its amplitude of 1 moves that to 0 to 2.
TEST(Noise, OneUnitSampleOnAFlatLineStaysBetweenZeroAndTwo) {
    Noise n;
    n.samples = {sample(1, 3, 77)};
    for (float x = -60; x < 60; x += 0.7f) {
        EXPECT_GE(n.value_at(x), 0.0f) << x;
        EXPECT_LE(n.value_at(x), 2.0f) << x;
    }
}

// The second argument is the weight of the other noise, whose height is 10 everywhere. At 0.25 the
// ease has covered only about 0.146 of the difference.
TEST_F(NoiseFixture, BlendEasesFromThisNoiseToTheSecond) {
    Noise flat;
    flat.slope_offset = {0, 10};
    EXPECT_FLOAT_EQ(hills.value_at(5, 0, flat), hills.value_at(5));
    EXPECT_FLOAT_EQ(hills.value_at(5, 1, flat), 10.0f);
    EXPECT_NEAR(hills.value_at(5, 0.5f, flat), (hills.value_at(5) + 10) / 2, 1e-5f);
    // Cosine ease: a quarter of the way in is less than a quarter of the change.
    float quarter = hills.value_at(5, 0.25f, flat);
    float expected = hills.value_at(5) + (1 - std::cos(0.25 * 3.14159265358979)) / 2 * (10 - hills.value_at(5));
    EXPECT_NEAR(quarter, expected, 1e-5f);
}

TEST(Noise, AngleOfTheBaseLine) {
    struct Case {
        float slope, degrees;
    };
    for (Case c : {Case{0, 0}, Case{1, 45}, Case{-1, -45}, Case{0.5f, 26.565051f}}) {
        Noise n;
        n.slope = c.slope;
        EXPECT_NEAR(n.angle_at(12, 0.01f), c.degrees, 2e-3f) << c.slope;
    }
}

TEST(Noise, BlendedAngleMovesTheWeightWithThePosition) {
    // Two flat lines 0 and 2 apart, blended across a block of width 1: at the middle the cosine ease is
    // steepest, d/dx = pi / 2 * 2, so the angle is atan(pi).
    Noise low, high;
    high.slope_offset = {0, 2};
    // 57.29578 turns radians into degrees, which makes this about 72.3.
    float expected = std::atan(3.14159265358979f) * 57.29578f;
    EXPECT_NEAR(low.angle_at(0.5f, 0.5f, high, 1, 0.01f), expected, 0.05f);
    EXPECT_NEAR(low.angle_at(0.5f, 0.5f, high, 1e9f, 0.01f), 0, 1e-3f);  // a wide block barely moves it
}

// The new offset is (-handle, height of the old line at the handle). At the handle the slope term
// is then zero, so every slope passes through the same point. For handle 10, slope 0.5 and offset
// (2, 1) the height is (2 + 10) * 0.5 + 1 = 7.
TEST(Noise, CalculateSlopeOffsetContinuesTheOldLine) {
    struct Case {
        float handle, old_slope;
        engine::Vector2 old_offset;
        engine::Vector2 expected;
    };
    const Case cases[] = {
        {20, 0, {0, 5}, {-20, 5}},
        {-7, 0, {0, 5}, {7, 5}},
        {10, 0.5f, {2, 1}, {-10, 1 + 12 * 0.5f}},
        {0, 2, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        engine::Vector2 got = Noise::calculate_slope_offset(c.handle, c.old_slope, c.old_offset);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.handle;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.handle;
        // Any new slope meets the old line at the handle; the old slope keeps the old line everywhere.
        Noise before, turned, kept;
        before.slope = c.old_slope;
        before.slope_offset = c.old_offset;
        turned.slope = -3;
        turned.slope_offset = got;
        kept.slope = c.old_slope;
        kept.slope_offset = got;
        EXPECT_FLOAT_EQ(turned.value_at(c.handle), before.value_at(c.handle));
        EXPECT_NEAR(kept.value_at(c.handle + 30), before.value_at(c.handle + 30), 1e-4f);
    }
}

// A clone can be reshaped without touching the source, but the seeds are the same objects, so
// seeding one noise seeds the other as well.
TEST_F(NoiseFixture, CloneMakesNewSamplesThatShareSeeds) {
    Noise copy = hills.clone();
    EXPECT_EQ(copy.slope, hills.slope);
    EXPECT_EQ(copy.slope_offset, hills.slope_offset);
    ASSERT_EQ(copy.samples.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(copy.samples[i], hills.samples[i]);
        EXPECT_EQ(copy.samples[i]->seed, hills.samples[i]->seed);
    }
    copy.samples[0]->set_amplitude(9);
    EXPECT_EQ(hills.samples[0]->amplitude(), 2);
}

// Unlike clone, this constructor keeps the list's own sample objects, so changing a sample through
// the noise changes the list. The slope is copied and the offset starts at zero.
TEST(Noise, MadeFromAListSharesItsSampleObjects) {
    NoiseList list;
    list.slope = 0.3f;
    list.samples = {sample(1, 4, 0), sample(2, 8, 0)};
    Noise n(list);
    EXPECT_EQ(n.slope, 0.3f);
    EXPECT_EQ(n.slope_offset, engine::Vector2{});
    ASSERT_EQ(n.samples.size(), 2u);
    EXPECT_EQ(n.samples[1], list.samples[1]);
    n.init(99);  // reaches the list's own seeds
    EXPECT_EQ(list.samples[0]->seed->value, 99);
    EXPECT_EQ(list.samples[1]->seed->value, 99);
}

// A constant seed keeps its 5, while the default type takes the value passed to init.
TEST(Noise, InitFollowsEachSeedsType) {
    Noise n;
    n.samples = {sample(1, 1, 5), sample(1, 1, 5)};
    n.samples[1]->seed->type = Hillforge2D::Seed::Type::constant;
    n.init(-8);
    EXPECT_EQ(n.samples[0]->seed->value, -8);
    EXPECT_EQ(n.samples[1]->seed->value, 5);
}

TEST(Noise, EditorAddAndRemove) {
    auto a = sample(1, 1, 1), b = sample(1, 1, 2), c = sample(1, 1, 3);
    struct Case {
        int index;
        std::vector<std::shared_ptr<NoiseSample>> left;
    };
    // An index outside the list, such as 7 or -1, removes the last sample rather than being
    // ignored. On an empty list removal does nothing.
    const Case cases[] = {{0, {b, c}}, {1, {a, c}}, {2, {a, b}}, {7, {a, b}}, {-1, {a, b}}};
    for (const auto& k : cases) {
        Noise n;
        n.add_sample(a);
        n.add_sample(b);
        n.add_sample(c);
        n.remove_item(k.index);
        EXPECT_EQ(n.samples, k.left) << k.index;
    }
    Noise empty;
    empty.remove_item(0);
    EXPECT_TRUE(empty.samples.empty());
}

TEST(Noise, AMissingSampleEntryIsSkipped) {
    // A document may leave a hole in the array; it must not take the terrain down.
    Noise n;
    n.samples = {nullptr, sample(1, 2, 3)};
    Noise only;
    only.samples = {n.samples[1]};
    EXPECT_EQ(n.value_at(4), only.value_at(4));
    n.init(1);
    // The hole is kept as a null entry, so sample indices in the clone still match the source.
    EXPECT_EQ(n.clone().samples[0], nullptr);
}

}  // namespace

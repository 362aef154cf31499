/*
 * Pins down what initialize leaves in a seed's value: the master type takes the argument, the
 * constant type keeps what was stored, and the random type ignores the argument and draws from the
 * engine's global generator.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Random.h"
#include "game/terrain/noise/Seed.h"

using Hillforge2D::Seed;

namespace {

TEST(Seed, InitializeByType) {
    struct Case {
        Seed::Type type;
        int32_t stored, master, expected;
    };
    const Case cases[] = {
        {Seed::Type::master, 0, 1234, 1234},
        {Seed::Type::master, 77, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()},
        {Seed::Type::constant, 77, 1234, 77},
        {Seed::Type::constant, -5, 0, -5},
    };
    for (const auto& c : cases) {
        Seed s{c.stored, c.type};
        s.initialize(c.master);
        EXPECT_EQ(s.value, c.expected) << static_cast<int>(c.type) << " " << c.master;
    }
}

TEST(Seed, DefaultsToMasterWithValueZero) {
    Seed s;
    EXPECT_EQ(s.type, Seed::Type::master);
    EXPECT_EQ(s.value, 0);
}

TEST(Seed, RandomDrawsFromTheEngineGeneratorOverTheWholeIntRange) {
    engine::Random::InitState(2024);
    // A second generator started from the same number replays the global sequence, so one extra
    // draw inside initialize would put the two out of step.
    engine::RandomGenerator same(2024);
    Seed s{0, Seed::Type::random};
    bool negative = false, positive = false;
    for (int i = 0; i < 64; ++i) {
        s.initialize(5);
        int32_t expected = same.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        ASSERT_EQ(s.value, expected) << "draw " << i;
        // 1 << 30 is half the positive limit, so each flag needs a draw in an outer quarter of the
        // range.
        negative |= s.value < -(1 << 30);
        positive |= s.value > (1 << 30);
    }
    // Both far halves of the range are reached, so the draw is not squeezed into a small span.
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

}  // namespace

/*
 * Looks at an int wrapper from two sides. One test uses it in arithmetic, comparisons and
 * conversions wherever a plain int could stand; the other copies out its raw bytes and searches
 * them for the value. The tests share no state.
 */
#include "engine/prefs/ObscuredInt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>

namespace velmora_test {
namespace {

using engine::ObscuredInt;

TEST(ObscuredIntTest, CountsAndComparesLikeAnInt) {
    ObscuredInt coins = 10;
    ++coins;
    EXPECT_EQ(coins, 11);
    EXPECT_EQ(coins++, 11);
    EXPECT_EQ(coins, 12);
    coins += 30;
    coins -= 2;
    EXPECT_EQ(coins, 40);
    EXPECT_EQ(coins--, 40);
    EXPECT_EQ(--coins, 38);

    ObscuredInt copy = coins;
    EXPECT_TRUE(copy == coins);
    copy = -7;
    // The operands are -7 and 38, and the comparisons mix object with object and object with
    // literal.
    EXPECT_TRUE(copy < coins && coins > copy && copy != coins && copy <= -7 && copy >= -7);
    EXPECT_EQ(coins + copy, 31);
    const int plain = copy;
    EXPECT_EQ(plain, -7);

    // The ends of the int range must survive hiding and revealing without losing a bit.
    for (int extreme : {INT_MIN, INT_MAX, 0, -1}) EXPECT_EQ(int(ObscuredInt(extreme)), extreme);
}

TEST(ObscuredIntTest, MemoryNeverHoldsThePlainValueAndEverySetRemasks) {
    constexpr int value = 0x5EC12E7;
    // The value's bytes in the machine's own order, so the search below would find it at any
    // offset inside the object.
    const auto pattern = std::bit_cast<std::array<unsigned char, sizeof value>>(value);
    auto rawBytes = [](const ObscuredInt& x) {
        std::array<unsigned char, sizeof(ObscuredInt)> raw;
        std::memcpy(raw.data(), reinterpret_cast<const unsigned char*>(&x), raw.size());
        return raw;
    };
    ObscuredInt hidden = value;
    for (int set = 0; set < 50; ++set) {
        const auto before = rawBytes(hidden);
        EXPECT_EQ(std::search(before.begin(), before.end(), pattern.begin(), pattern.end()), before.end());
        hidden = value;
        EXPECT_NE(rawBytes(hidden), before) << "setting the same value again must draw a new mask";
        EXPECT_EQ(hidden, value);
    }
}

}  // namespace
}  // namespace velmora_test

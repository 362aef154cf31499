/*
 * Tests the weighted random choice of blocks. init settles the seed, sorts the entries by rising
 * weight and builds running totals; get_item then turns a position into a repeatable draw and
 * picks the entry whose total first reaches it. Sorting reorders the entries, so an index taken
 * before init may mean another entry afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/terrain/WeightedChoice.h"
#include "game/terrain/blocks/CustomBlockSet.h"

using Hillforge2D::CustomBlock;
using Hillforge2D::CustomBlockInfo;
using Hillforge2D::CustomBlockSet;
using Hillforge2D::Seed;
namespace WeightedChoice = Hillforge2D::WeightedChoice;

namespace {

// Entries named by their block's segments, so the order is easy to read back.
class CustomBlockSetFixture : public ::testing::Test {
protected:
    CustomBlockSet set;

    // add_item gives a new entry weight 1, so the wanted weight is written to the entry just
    // appended.
    void add(int name, int32_t weight) {
        auto block = std::make_shared<CustomBlock>();
        block->segments = name;
        set.add_item(block);
        set.blocks.back().weight = weight;
    }
    std::vector<int> order() const {
        std::vector<int> names;
        for (const auto& e : set.blocks) names.push_back(e.block->segments);
        return names;
    }
    int chosen(float x) const { return set.get_item(x)->block->segments; }
};

enum { A = 1, B = 2, C = 3, D = 4 };

TEST_F(CustomBlockSetFixture, ExchangeSortAndRunningTotals) {
    add(A, 2);
    add(B, 1);
    add(C, 1);
    set.init(0);
    // A (2) swaps with B (1), then A swaps with C (1), which leaves B, C, A and the totals 1, 1 +
    // 1, 2 + 2.
    EXPECT_EQ(order(), (std::vector<int>{B, C, A}));
    EXPECT_EQ(set.weights, (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(set.tw, 4);
}

TEST_F(CustomBlockSetFixture, EqualWeightsComeOutInTheExchangeSortsOrderNotAStableOne) {
    add(A, 2);
    add(B, 2);
    add(C, 1);
    set.init(0);
    // Only A and C are exchanged, which carries A behind B; a stable sort would give C, A, B.
    EXPECT_EQ(order(), (std::vector<int>{C, B, A}));
}

TEST(WeightedChoice, PickTheFirstTotalNotBelowTheDraw) {
    const std::vector<int32_t> totals{1, 2, 4};
    struct Case {
        float r;
        int expected;
    };
    // The draw is r times the total weight. 0.3 gives 1.2, first reached by total 2 at index 1;
    // 0.25 gives exactly 1, which still belongs to index 0. 1.5 gives 6, beyond the totals, and
    // falls back to the last index.
    for (Case c : {Case{0.3f, 1}, Case{0, 0}, Case{0.25f, 0}, Case{0.26f, 1}, Case{0.5f, 1}, Case{1, 2}, Case{1.5f, 2}}) {
        EXPECT_EQ(WeightedChoice::pick(c.r, 4, totals), c.expected) << c.r;
    }
    EXPECT_EQ(WeightedChoice::pick(0.7f, 0, {0, 0, 0}), 0);
    EXPECT_EQ(WeightedChoice::pick(0.7f, 0, {}), -1);
}

TEST_F(CustomBlockSetFixture, GetItemDrawsFromTheSeedPlusOne) {
    add(A, 2);
    add(B, 1);
    add(C, 1);
    set.init(0);  // draws use seed 1: at x 0, 2 and 3 they are 0.602, 0.095 and 0.283
    // The sorted order is B, C, A with totals 1, 2, 4: 0.602 * 4 = 2.41 gives A, 0.095 * 4 = 0.38
    // gives B, 0.283 * 4 = 1.13 gives C.
    EXPECT_EQ(chosen(0), A);
    EXPECT_EQ(chosen(2), B);
    EXPECT_EQ(chosen(3), C);
    EXPECT_EQ(set.get_item(3), set.get_item(3.0f));  // repeatable
}

TEST_F(CustomBlockSetFixture, AllWeightsZeroAlwaysPickTheFirst) {
    add(A, 0);
    add(B, 0);
    add(C, 0);
    set.init(11);
    for (int x = -20; x <= 20; ++x) EXPECT_EQ(chosen(static_cast<float>(x)), A) << x;
}

TEST_F(CustomBlockSetFixture, InitFollowsTheSeedType) {
    add(A, 1);
    set.seed->type = Seed::Type::constant;
    set.seed->value = 17;
    set.init(5);
    EXPECT_EQ(set.seed->value, 17);
    set.seed->type = Seed::Type::master;
    set.init(5);
    EXPECT_EQ(set.seed->value, 5);
}

TEST_F(CustomBlockSetFixture, AnEmptySetChoosesNothing) {
    set.init(0);
    EXPECT_EQ(set.get_item(4), nullptr);
    EXPECT_EQ(set.tw, 0);
}

TEST_F(CustomBlockSetFixture, CloneSharesSeedAndBlocksButNotTotals) {
    add(A, 3);
    add(B, 1);
    set.probability = 0.4f;
    // Set on A while it is at index 0; init moves A with its weight 3 behind B, so the copy is
    // checked at index 1.
    set.blocks[0].state = 0.6f;
    set.blocks[0].random_state = false;
    set.init(2);
    CustomBlockSet copy = set.clone();
    EXPECT_EQ(copy.seed, set.seed);
    EXPECT_EQ(copy.probability, 0.4f);
    EXPECT_TRUE(copy.weights.empty());
    EXPECT_EQ(copy.tw, 0);
    ASSERT_EQ(copy.blocks.size(), 2u);
    EXPECT_EQ(copy.blocks[1].block, set.blocks[1].block);
    EXPECT_EQ(copy.blocks[1].weight, 3);
    EXPECT_EQ(copy.blocks[1].state, 0.6f);
    EXPECT_FALSE(copy.blocks[1].random_state);
    // The entries are copied by value even though the blocks they point to are shared.
    copy.blocks[0].weight = 8;
    EXPECT_EQ(set.blocks[0].weight, 1);
}

TEST_F(CustomBlockSetFixture, EditorAddAndRemove) {
    auto b = std::make_shared<CustomBlock>();
    set.add_item(b);
    ASSERT_EQ(set.blocks.size(), 1u);
    EXPECT_EQ(set.blocks[0].block, b);
    EXPECT_EQ(set.blocks[0].weight, 1);
    EXPECT_TRUE(set.blocks[0].random_state);

    add(B, 1);
    add(C, 1);
    set.remove_item(1);
    EXPECT_EQ(set.blocks.size(), 2u);
    EXPECT_EQ(set.blocks[1].block->segments, C);
    set.remove_item(9);  // outside: the last goes
    EXPECT_EQ(set.blocks.size(), 1u);
    EXPECT_EQ(set.blocks[0].block, b);
    set.remove_item(0);
    set.remove_item(0);
    EXPECT_TRUE(set.blocks.empty());
}

TEST_F(CustomBlockSetFixture, EntriesAddedAfterInitDoNotBreakTheChoice) {
    add(A, 1);
    set.init(0);
    // The totals still cover one entry while the list now holds two.
    add(B, 5);
    EXPECT_NE(set.get_item(7), nullptr);
}

}  // namespace

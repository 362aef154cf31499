/*
 * Tests the two double-ended queues of the generator. The block queue links the blocks themselves
 * through left and right, while GenericQueue holds values and carries one built-in cursor for
 * walking them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/terrain/generator/BlockQueue.h"
#include "game/terrain/generator/GenericQueue.h"
#include "tests/game/terrain/TerrainTestSupport.h"

namespace terrain_test {
namespace {

class BlockQueue : public velmora_test::EngineTest {
protected:
    Block* make(int32_t index) {
        Block* b = engine::GameObject::Create("b")->AddComponent<Block>();
        b->index = index;
        return b;
    }
};

// The queue holds c, a, b before the removals. Taking blocks from both ends down to none checks
// that first, last and the count stay in step, and that pop on an empty queue returns null.
TEST_F(BlockQueue, PushAndUnshiftLinkNeighboursPopAndShiftUnlinkTheEnds) {
    Queue q;
    EXPECT_TRUE(q.empty());
    Block* a = make(0);
    Block* b = make(1);
    Block* c = make(-1);
    q.push(*a);
    q.push(*b);
    q.unshift(*c);
    EXPECT_EQ(q.count(), 3);
    EXPECT_EQ(q.first.Get(), c);
    EXPECT_EQ(q.last.Get(), b);
    EXPECT_EQ(a->left.Get(), c);
    EXPECT_EQ(a->right.Get(), b);
    EXPECT_EQ(q.pop(), b);
    EXPECT_EQ(q.last.Get(), a);
    EXPECT_EQ(b->left.Get(), a) << "a removed block keeps its links";
    EXPECT_EQ(q.shift(), c);
    EXPECT_EQ(q.count(), 1);
    EXPECT_EQ(q.pop(), a);
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(q.count(), 0);
    EXPECT_EQ(q.pop(), nullptr);
}

TEST(GenericQueue, BothEndsAndItsOwnEnumerator) {
    GenericQueue<int> q;
    q.push(2);
    q.push(3);
    q.unshift(1);
    EXPECT_EQ(q.count, 3);
    // move_next steps from a null cursor to the first item. Running off the end sets it back to
    // null, so a finished loop leaves the queue ready for another pass.
    std::vector<int> seen;
    while (q.move_next()) seen.push_back(q.current_data());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.current, nullptr) << "past the end the cursor resets";
    EXPECT_TRUE(q.move_next());
    EXPECT_EQ(q.current_data(), 1);
    EXPECT_EQ(q.pop(), 3);
    EXPECT_EQ(q.shift(), 1);
    seen.clear();
    q.each([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{2}));
    GenericQueue<int> moved = std::move(q);
    EXPECT_EQ(q.count, 0);
    EXPECT_EQ(moved.count, 1);
    moved.nulify();
    EXPECT_EQ(moved.first, nullptr);
}

TEST(GenericQueue, ANoneItemIsLoggedAndStillAppended) {
    // The capture has to exist before the push, or the message would be missed.
    engine::LogCapture log;
    GenericQueue<std::shared_ptr<int>> q;
    q.push(nullptr);
    EXPECT_EQ(q.count, 1);
    EXPECT_TRUE(log.Contains("Ahtung!!"));
}

}  // namespace
}  // namespace terrain_test

/*
 * Follows item placement from candidate positions, through the rule that keeps or drops them, to
 * objects standing on a block. The rule tests call generate directly on a bare block and depend on
 * the order of calls, since a rule carries counters, extents and its current zone from one
 * candidate to the next. The terrain tests set up the rocks rule before start() and read the
 * placed objects back from the children of a block or of the terrain. The last tests place single
 * objects on hand-made blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/ComponentTypes.h"
#include "game/terrain/WeightedChoice.h"
#include "game/terrain/items/ItemCandidates.h"
#include "tests/game/terrain/TerrainTestSupport.h"

namespace terrain_test {
namespace {

using engine::Vector2;

// Candidates run away from the root, and the end first reached belongs to the block while the far
// end goes to the next one. So 20..40 yields 20 but not 40, and -20..0 yields 0 but not -20.
// Without this, neighbours would place an item twice on their shared edge. A distance of 0 yields
// nothing.
TEST(ItemCandidates, MultiplesOfTheDistanceOnBothSides) {
    struct Case {
        float a, b, d;
        bool right;
        std::vector<float> expected;
    };
    for (const Case& c : {Case{20, 40, 5, true, {20, 25, 30, 35}}, Case{40, 60, 5, true, {40, 45, 50, 55}},
                          Case{22, 40, 5, true, {25, 30, 35}}, Case{-20, 0, 5, false, {0, -5, -10, -15}},
                          Case{-27, -7, 5, false, {-10, -15, -20, -25}}, Case{0, 20, 0, true, {}}}) {
        std::vector<float> seen;
        for_each_candidate(c.a, c.b, c.d, c.right, [&](float x) { seen.push_back(x); });
        EXPECT_EQ(seen, c.expected) << c.a << ".." << c.b;
    }
}

// A rule over a bare block at a..b, without a terrain run.
class ItemRule : public velmora_test::EngineTest {
protected:
    Block* block = nullptr;
    Hillforge* terrain = nullptr;
    ItemSet rule;

    void SetUp() override {
        block = engine::GameObject::Create("block")->AddComponent<Block>();
        terrain = engine::GameObject::Create("terrain")->AddComponent<Hillforge>();
        // Probability 1 and a constant seed make results repeatable, so the tests can compute the
        // expected draws themselves.
        rule.probability = 1;
        rule.seed->type = Seed::Type::constant;
        rule.seed->value = 99;
    }
    std::optional<ItemInstantiationData> at(float x, float a = 20, float b = 40) {
        return rule.generate(x, a, b, *block, *terrain);
    }
};

// Placement is a fraction of the block's width: x 25 in 20..40 gives 5 / 20 = 0.25. A shift that
// would leave the block is dropped, not clamped to the edge.
TEST_F(ItemRule, ScatterShiftsWithinTheBlockAndFallsBackOutsideIt) {
    rule.init(5, 1);
    rule.scatter = 0.5f;
    float shifted = 25 + 0.5f * NoiseSample::interpolated_uniform_value(25, 100, 1, 0, 1);
    EXPECT_FLOAT_EQ(at(25)->placement, (shifted - 20) / 20);
    rule.scatter = 100;  // far out of the block: the candidate stays where it was
    EXPECT_FLOAT_EQ(at(25)->placement, 0.25f);
}

TEST_F(ItemRule, ProbabilityAndLimitsDecide) {
    rule.init(5, 1);
    int kept = 0;
    for (int i = 0; i < 400; ++i) kept += at(20 + 0.05f * float(i)).has_value();
    EXPECT_EQ(kept, 400) << "probability 1 keeps every candidate";
    rule.probability = 0;
    kept = 0;
    for (int i = 0; i < 400; ++i) kept += at(20 + 0.05f * float(i)).has_value();
    EXPECT_EQ(kept, 0) << "probability 0 keeps only a hash at the very bottom";
    rule.probability = 1;
    // Both limits are inclusive: 25 and 30 pass, while 24.9 and 30.1 are dropped.
    rule.min_x_constraint = rule.max_x_constraint = true;
    rule.min_x = 25;
    rule.max_x = 30;
    for (float x : {24.9f, 30.1f}) EXPECT_FALSE(at(x)) << x;
    for (float x : {25.0f, 30.0f}) EXPECT_TRUE(at(x)) << x;
}

// On the left the counter goes down, -1 then -2. The first item, at -10, sets the right extent,
// and the later one at -15 moves only the left extent.
TEST_F(ItemRule, CountersAndExtentsFollowTheSide) {
    rule.masking = false;
    rule.init(5, -1);
    EXPECT_EQ(rule.side, -1);
    auto d = at(-10, -20, 0);
    EXPECT_EQ(d->index, -1);
    EXPECT_EQ(rule.eXpand_right, -10);
    at(-15, -20, 0);
    EXPECT_EQ(rule.index, -2);
    EXPECT_EQ(rule.eXpand_left, -15);
    EXPECT_EQ(rule.group_index, 0) << "only counted with masking";
    EXPECT_EQ(d->set, nullptr) << "a rule outside a terrain list has no shared owner";
}

// Items are kept inside white zones and dropped in the gaps between them. A candidate is judged by
// the zone as it was before the call; one past that zone moves it on until it reaches x, yet is
// itself dropped. With spacing 7 and gaps of 1 to 2, the moved zone can already contain that
// candidate. With spacing 0.25 and gaps of at least 4 this does not happen.
TEST_F(ItemRule, ZonesDropTheFirstCandidatePastThemEvenWhenTheNextZoneHoldsIt) {
    struct Case {
        float spacing;
        Vector2 white, black;
        bool expect_drop_inside;  // candidates sparser than a gap land in the next zone yet are dropped
    };
    for (Case c : {Case{0.25f, {2, 3}, {4, 6}, false}, Case{7, {4, 5}, {1, 2}, true}}) {
        rule.masking = true;
        rule.white_bounds = {c.white.x, c.white.y, 0};
        rule.black_bounds = {c.black.x, c.black.y, 0};
        for (int side : {1, -1}) {
            rule.init(5, side);
            Vector2 zone = rule.white_zone;
            // The first zone starts at 0 or above for both sides, so the first candidate on the
            // left lies outside it.
            EXPECT_GE(zone.x, 0);
            EXPECT_LE(zone.x, c.black.y - c.black.x);
            int dropped_inside_new_zone = 0;
            for (int i = 1; i <= 200; ++i) {
                float x = c.spacing * float(i) * float(side);
                Vector2 before = rule.white_zone;
                bool inside = before.x <= x && x <= before.y;
                // The range is wide enough for the farthest candidate, 7 * 200 = 1400, so the
                // block's ends play no part.
                auto made = at(x, std::min(0.0f, 2000.0f * side), std::max(0.0f, 2000.0f * side));
                Vector2 after = rule.white_zone;
                ASSERT_EQ(made.has_value(), inside) << x;
                EXPECT_GE(after.y - after.x, c.white.x - 1e-3f) << x;
                EXPECT_LE(after.y - after.x, c.white.y + 1e-3f) << x;
                if (inside) {
                    EXPECT_EQ(after, before);
                    continue;
                }
                EXPECT_EQ(rule.group_index, 0) << x;
                // A candidate in a gap may leave the zone unchanged, when that zone already lies
                // beyond x.
                EXPECT_TRUE(side > 0 ? after.y >= x : after.x <= x) << "the walk reaches x: " << x;
                if (after != before && c.spacing < c.black.x) {
                    EXPECT_GT(side > 0 ? after.x : -after.y, std::fabs(x)) << "dense candidates are dropped in gaps";
                }
                dropped_inside_new_zone += after != before && after.x <= x && x <= after.y;
            }
            EXPECT_EQ(dropped_inside_new_zone > 0, c.expect_drop_inside) << c.spacing << " side " << side;
        }
    }
}

// Items are sorted by weight, equal weights keeping their order, and the weights become running
// totals: 1, 1 + 1 = 2, 2 + 2 = 4. A draw is multiplied by the total and takes the first entry
// whose running total covers it.
TEST_F(ItemRule, WeightedItemsSortLikeBlockSets) {
    auto a = std::make_shared<engine::Prefab>();
    auto b = std::make_shared<engine::Prefab>();
    auto c = std::make_shared<engine::Prefab>();
    rule.items = {{a, 2}, {b, 1}, {c, 1}};
    rule.init(5, 1);
    EXPECT_EQ(rule.items[0].prefab, b);
    EXPECT_EQ(rule.items[1].prefab, c);
    EXPECT_EQ(rule.items[2].prefab, a);
    EXPECT_EQ(rule.weights, (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(WeightedChoice::pick(0.3f, 4, rule.weights), 1) << "r 0.3: 1.2 needs the total 2, so C";
    for (float x : {0.0f, 3.5f, 17.0f, -8.25f}) {
        int expected = WeightedChoice::pick(NoiseSample::normalized_value(x, 100), 4, rule.weights);
        EXPECT_EQ(rule.get_item(x), &rule.items[expected]) << x;
        EXPECT_EQ(at(x, -20, 40)->item, rule.items[expected].prefab) << x;
    }
}

// Item templates that tell what they heard.
class HeardItem : public engine::Component, public IItemGenerationHandler {
public:
    // Shared by all instances, because the objects are made from a template and the test holds no
    // pointer to them. It outlives a test, so SetUp clears it.
    static inline std::vector<ItemGenerationData> heard;
    void OnItemGenerated(const ItemGenerationData& e) override { heard.push_back(e); }
};

class ItemsOnTerrain : public TerrainTest {
protected:
    std::shared_ptr<ItemGenerator> rocks;

    void SetUp() override {
        // The template names the component by this string, so the type is registered before
        // objects are made from it.
        engine::ComponentTypes::Register<HeardItem>("HeardItem");
        HeardItem::heard.clear();
        rocks = std::make_shared<ItemGenerator>();
        rocks->itemset.name = "rocks";
        rocks->itemset.distance = 5;
        rocks->itemset.probability = 1;
        rocks->itemset.items = {{engine::Prefab::FromText(R"({"name": "rock", "components": [{"type": "HeardItem"}]})", "rock"), 1}};
        make_terrain();
        terrain->item_generators = {rocks};
    }

    // Reads world x in child order, which the tests below compare with the order of the
    // candidates.
    std::vector<float> item_xs(Block* b) const {
        std::vector<float> xs;
        for (int i = 0; i < b->transform().childCount(); ++i) {
            engine::Transform* child = b->transform().GetChild(i);
            if (child->gameObject()->name == "rock") xs.push_back(child->position().x);
        }
        return xs;
    }
};

// Distance 5 on blocks 20 wide gives four rocks each, and the five blocks besides the root make
// 20. The events follow the building order, so the first four belong to block 1 and the fifth to
// block -1.
TEST_F(ItemsOnTerrain, StartUpPlacesEverythingAtOnceAndTheRootGetsNone) {
    start();
    EXPECT_TRUE(item_xs(block_at(0)).empty());
    EXPECT_EQ(item_xs(block_at(-1)), (std::vector<float>{0, -5, -10, -15}));
    EXPECT_EQ(item_xs(block_at(1)), (std::vector<float>{20, 25, 30, 35}));
    EXPECT_EQ(recorder->items, 20);  // four per block on 1, -1, 2, -2, 3
    ASSERT_EQ(HeardItem::heard.size(), 20u);
    const ItemGenerationData& first = HeardItem::heard.front();
    EXPECT_EQ(first.block->index, 1);
    EXPECT_EQ(first.index, 1);
    EXPECT_EQ(first.sender.Get(), terrain);
    EXPECT_EQ(first.set, terrain->items[Hillforge::RIGHT][0]);
    EXPECT_EQ(HeardItem::heard[4].index, -1) << "left rules count down";
    // Items stand on the ground line.
    Block* b = block_at(1);
    engine::Transform* rock = b->transform().GetChild(b->transform().childCount() - 1);
    EXPECT_FLOAT_EQ(rock->localPosition().y, b->noise->value_at(b->left_handle + rock->localPosition().x));
}

// Each count is read before the step, so the first one shows the frame that built the block, which
// already placed one item. The fourth arrives after three more frames, and then the block is full.
TEST_F(ItemsOnTerrain, AfterStartUpABlocksItemsArriveOnePerFrame) {
    start();
    move_agent_to(45);  // block 4: candidates 80, 85, 90, 95
    Block* b = block_at(4);
    std::vector<size_t> counts;
    for (int frame = 0; frame < 5; ++frame) {
        counts.push_back(item_xs(b).size());
        Step(1);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 4, 4}));
}

// Block 2 covers 40 to 60 and carries the excluded tag, so its four rocks are missing and 20 - 4 =
// 16 remain. Equal lower and upper limits leave the draws one outcome, which makes scale 2 and
// rotation 30 certain. With block_as_parent off, the rocks hang under the terrain.
TEST_F(ItemsOnTerrain, RulesSkipTaggedBlocksAndCanLeaveTheBlock) {
    rocks->itemset.tags = {"Ramp"};
    rocks->itemset.block_as_parent = false;
    rocks->itemset.do_offset = rocks->itemset.do_scale = rocks->itemset.do_rotation = true;
    rocks->itemset.offset_y = {1, 1};
    rocks->itemset.scale = {2, 2};
    rocks->itemset.rotation = {30, 30};
    auto ramp = shape(20, 0);
    ramp->tag = "Ramp";
    recorder->on_pre = [ramp](Hillforge& h, int32_t index) {
        if (index == 2) h.InsertCustomBlock(ramp);
    };
    start();
    int under_terrain = 0;
    for (int i = 0; i < terrain->transform().childCount(); ++i) {
        engine::Transform* child = terrain->transform().GetChild(i);
        if (child->gameObject()->name != "rock") continue;
        ++under_terrain;
        EXPECT_TRUE(child->position().x < 40 || child->position().x >= 60) << "none on the ramp";
        EXPECT_FLOAT_EQ(child->localScale().x, 2);
        EXPECT_FLOAT_EQ(child->localRotation(), 30);
    }
    EXPECT_EQ(under_terrain, 16);
    EXPECT_TRUE(item_xs(block_at(1)).empty());
}

class Placement : public TerrainTest {};

// Placement is measured along x: 0.25 * 30 = 7.5 lies on the first segment, which climbs 5 over
// 10, so y is 3.75 and the angle about 26.6 degrees. Placement 1 belongs to the last segment.
// Anything beyond is logged, and the object gets no parent.
TEST_F(Placement, CustomBlocksReadTheirSegmentsAndRefuseOutOfRange) {
    Block* b = engine::GameObject::Create("b")->AddComponent<Block>();
    b->custom = true;
    b->points = {{0, 0, 0}, {10, 5, 0}, {20, 5, 0}, {30, -1, 0}};
    struct Case {
        float placement, x, y, angle;
    };
    for (Case c : {Case{0, 0, 0, 26.565052f}, Case{0.25f, 7.5f, 3.75f, 26.565052f}, Case{0.5f, 15, 5, 0},
                   Case{1, 30, -1, -30.963757f}}) {
        auto* item = engine::GameObject::Create("item");
        b->place_object(c.placement, *item, true);
        EXPECT_EQ(item->transform().parent(), &b->transform());
        EXPECT_NEAR(item->transform().localPosition().x, c.x, 1e-4f) << c.placement;
        EXPECT_NEAR(item->transform().localPosition().y, c.y, 1e-4f) << c.placement;
        EXPECT_NEAR(item->transform().localRotation(), c.angle, 1e-3f) << c.placement;
    }
    auto* refused = engine::GameObject::Create("refused");
    b->place_object(1.0001f, *refused, false);
    EXPECT_EQ(refused->transform().parent(), nullptr);
    EXPECT_TRUE(log.Contains("placement cant be less than 0 or larger than 1. placement = 1.0001", engine::LogLevel::Error));
}

// Placement 0.25 on width 20 reads the noise at 40 + 5 = 45. The blend runs away from the block
// before: on the right that is a quarter of the way, while on the left it starts at the right end,
// so the share is 1 - 0.25 = 0.75.
TEST_F(Placement, BlendedBlocksReadTheBlendAndMirrorItOnTheLeft) {
    auto from = std::make_shared<Noise>(*hills());
    auto to = std::make_shared<Noise>(*flat_list(3));
    for (int32_t index : {2, -2}) {
        Block* b = engine::GameObject::Create("b")->AddComponent<Block>();
        b->index = index;
        // This line is flat and supplies the width alone; the expected heights come from the two
        // noises.
        b->points = get_verts(0, 20, 4, Noise{});
        b->left_handle = 40;
        b->noise = to;
        b->secondary_noise = from;
        auto* item = engine::GameObject::Create("item");
        b->place_object(0.25f, *item, true);
        float t = index > 0 ? 0.25f : 0.75f;
        EXPECT_FLOAT_EQ(item->transform().localPosition().y, from->value_at(45, t, *to)) << index;
        EXPECT_FLOAT_EQ(item->transform().localRotation(), from->angle_at(45, t, *to, index > 0 ? 20 : -20, 0.01f));
    }
}

}  // namespace
}  // namespace terrain_test

/*
 * Drives a whole terrain through start-up and later frames and checks which blocks are live,
 * asleep or built, and how their noise, height, meshes and item rules come out. A test makes the
 * terrain, changes its settings or hooks recorder->on_pre, and calls start(), which builds the
 * first strip at once; move_agent_to and Step then run further frames. Hooks must be set before
 * start() to reach that strip, because they fire while it is being built. Block indexes rise to
 * the right of root 0 and fall to its left.
 */
#include <gtest/gtest.h>

#include "tests/game/terrain/TerrainTestSupport.h"

namespace terrain_test {
namespace {

class Generator : public TerrainTest {};

// An even total gives the right side the extra block, so 6 blocks run from -2 to 3. The generation
// distance is a third of the strip's length: 6 * 20 / 3 = 40.
TEST_F(Generator, StartUpGrowsRightAndLeftInTurnAndSetsGenDistance) {
    struct Case {
        int32_t blocks_total;
        float block_size;
        std::vector<int32_t> made;  // creation order after the root
        std::vector<int32_t> live;
        float gen_distance;
        float first_x;
        // With two blocks the strip covers 0 to 40, and an agent at 0 would already call for a
        // block on the left. At 20 the reach is about 6.7 to 33.3, inside the strip.
        float agent_x;  // where the strip needs no growth in the first frame
    };
    for (const Case& c : {Case{6, 20, {1, -1, 2, -2, 3}, {-2, -1, 0, 1, 2, 3}, 40, -40, 0},
                          Case{2, 20, {1}, {0, 1}, 40.0f / 3, 0, 20}, Case{3, 10, {1, -1}, {-1, 0, 1}, 10, -10, 0},
                          Case{7, 5, {1, -1, 2, -2, 3, -3}, {-3, -2, -1, 0, 1, 2, 3}, 35.0f / 3, -15, 0}}) {
        fresh_engine();
        make_terrain();
        agent->transform().SetPosition({c.agent_x, 0, 0});
        terrain->blocks_total = c.blocks_total;
        terrain->block_size = c.block_size;
        start();
        EXPECT_EQ(recorder->made, c.made) << c.blocks_total;
        EXPECT_EQ(recorder->pre_generation, c.made) << "the root raises no events";
        EXPECT_EQ(live_indexes(), c.live);
        EXPECT_FLOAT_EQ(terrain->gen_distance, c.gen_distance);
        EXPECT_FLOAT_EQ(terrain->active_blocks.first->transform().position().x, c.first_x);
        EXPECT_FALSE(terrain->initial_generation);
        EXPECT_EQ(block_at(0)->gameObject()->name, "terrain_block 0");
    }
}

// The live list keeps six blocks in each row: when one joins at one end, one at the other end goes
// to sleep. Moving between 10 and 45 therefore swaps blocks -2 and 4, and waking them raises no
// event, so the count stays at 6.
TEST_F(Generator, BlocksSleepOnTheFarSideAndWakeUnchanged) {
    make_terrain();
    start();
    std::vector<engine::Vector3> far_left = block_at(-2)->points;
    struct Step {
        float agent_x;
        std::vector<int32_t> live, left_sleep, right_sleep;
        size_t made;  // blocks built so far (events raised)
    };
    // Block 4 is due once x + 40 passes 80; block -2 once the first block's x (-20) passes x - 40.
    for (const Step& s : {Step{30, {-2, -1, 0, 1, 2, 3}, {}, {}, 5}, Step{45, {-1, 0, 1, 2, 3, 4}, {-2}, {}, 6},
                          Step{10, {-2, -1, 0, 1, 2, 3}, {}, {4}, 6}, Step{45, {-1, 0, 1, 2, 3, 4}, {-2}, {}, 6},
                          Step{65, {0, 1, 2, 3, 4, 5}, {-2, -1}, {}, 7}}) {
        move_agent_to(s.agent_x);
        EXPECT_EQ(live_indexes(), s.live) << s.agent_x;
        EXPECT_EQ(indexes(terrain->left_sleep), s.left_sleep) << s.agent_x;
        EXPECT_EQ(indexes(terrain->right_sleep), s.right_sleep) << s.agent_x;
        EXPECT_EQ(recorder->made.size(), s.made) << s.agent_x;
    }
    EXPECT_FALSE(block_at(-2)->gameObject()->activeSelf());
    // At x 65 both -1 and -2 are asleep. A frame brings back one block at most, so the first move
    // wakes -1 and the second wakes -2.
    move_agent_to(10);
    move_agent_to(-10);
    EXPECT_TRUE(block_at(-2)->gameObject()->activeSelf());
    EXPECT_EQ(block_at(-2)->points, far_left);
}

TEST_F(Generator, AtMostOneBlockPerFrame) {
    make_terrain();
    start();
    // The reach is now 240 while the strip ends at 80, so many blocks are due, yet this frame
    // builds just block 4.
    move_agent_to(200);
    EXPECT_EQ(recorder->made.size(), 6u);
    Step(3);
    EXPECT_EQ(recorder->made.size(), 9u);
}

// A handle is the noise coordinate at one end of a block. An inserted shape uses up no noise, so
// both its handles equal the neighbour's near handle, while its width still moves the next block:
// block 3 stands at x 70 but reads the noise from 40. Otherwise the ground would jump where the
// noise resumes.
TEST_F(Generator, InsertedShapeKeepsTheNoiseCoordinateOnBothSides) {
    make_terrain();
    auto ramp = shape(30, 0);
    recorder->on_pre = [ramp](Hillforge& h, int32_t index) {
        if (index == 2 || index == -2) h.InsertCustomBlock(ramp);
    };
    terrain->blocks_total = 8;  // -3..4
    start();
    Block* b1 = block_at(1);
    Block* b2 = block_at(2);
    Block* b3 = block_at(3);
    EXPECT_TRUE(b2->custom);
    EXPECT_FLOAT_EQ(b2->left_handle, b1->right_handle);
    EXPECT_FLOAT_EQ(b2->right_handle, b1->right_handle);
    EXPECT_FLOAT_EQ(b3->left_handle, b1->right_handle);
    EXPECT_FLOAT_EQ(b3->transform().position().x, b1->transform().position().x + 20 + 30);
    EXPECT_EQ(b3->points, get_verts(b1->right_handle, 20, 40, *b1->noise));

    Block* m1 = block_at(-1);
    Block* m2 = block_at(-2);
    Block* m3 = block_at(-3);
    EXPECT_FLOAT_EQ(m2->left_handle, m1->left_handle);
    EXPECT_FLOAT_EQ(m2->right_handle, m1->left_handle);
    EXPECT_FLOAT_EQ(m3->right_handle, m1->left_handle);
    // A block's x is its left end, so a left block is set back by its own width of 30, not by its
    // neighbour's 20.
    EXPECT_FLOAT_EQ(m2->transform().position().x, m1->transform().position().x - 30);
}

// A shape can end at another height than it starts. With override_height the next block's
// transform moves to close that step, and later blocks on the side inherit its y. Without it they
// keep the ramp's own y.
TEST_F(Generator, HeightOverrideLiftsTheNextBlockAndTheLiftCarriesOn) {
    for (bool override_height : {true, false}) {
        fresh_engine();
        make_terrain();
        auto ramp = shape(30, 3);
        ramp->override_height = override_height;
        recorder->on_pre = [ramp](Hillforge& h, int32_t index) {
            if (index == 2 || index == -2) h.InsertCustomBlock(ramp);
        };
        terrain->blocks_total = 10;  // -4..5
        start();
        // Points are local to their block, so the ends of two blocks compare only after adding
        // each transform's y.
        auto world_y = [](Block* b, bool right_end) {
            return b->transform().position().y + (right_end ? b->points.back().y : b->points.front().y);
        };
        Block* ramp_block = block_at(2);
        EXPECT_TRUE(ramp_block->height_overridden());
        EXPECT_FLOAT_EQ(ramp_block->transform().position().y, block_at(1)->transform().position().y);
        EXPECT_FLOAT_EQ(ramp_block->points.front().y, block_at(1)->points.back().y) << "the shape stands on the edge";
        if (override_height) {
            EXPECT_NEAR(world_y(block_at(3), false), world_y(ramp_block, true), 1e-4f);
            EXPECT_FLOAT_EQ(block_at(4)->transform().position().y, block_at(3)->transform().position().y);
            EXPECT_FLOAT_EQ(block_at(5)->transform().position().y, block_at(3)->transform().position().y);
            // Left blocks join at their right end, so the last point of -3 must meet the first
            // point of the shape.
            EXPECT_NEAR(world_y(block_at(-3), true), world_y(block_at(-2), false), 1e-4f);
            EXPECT_FLOAT_EQ(block_at(-4)->transform().position().y, block_at(-3)->transform().position().y);
        } else {
            EXPECT_FLOAT_EQ(block_at(3)->transform().position().y, ramp_block->transform().position().y);
            EXPECT_FLOAT_EQ(block_at(-3)->transform().position().y, block_at(-2)->transform().position().y);
        }
    }
}

// Blocks 2 to 4 carry a secondary noise while they fade into the new one. The third step already
// has the new values, so block 5 shares the very noise object of block 4 and needs no second one.
// The left side is untouched by a change made at index 2.
TEST_F(Generator, ReplaceNoiseBlendsOverThreeBlocksThenGoesOnPlain) {
    make_terrain();
    auto next = std::make_shared<NoiseList>();
    next->samples = {make_sample(1, 8), make_sample(2, 3), make_sample(0.5f, 1)};
    next->slope = -0.1f;
    recorder->on_pre = [next](Hillforge& h, int32_t index) {
        if (index == 2) h.ReplaceNoise(next, 3);
    };
    terrain->blocks_total = 12;  // -5..6
    start();
    for (int32_t i : {2, 3, 4}) EXPECT_NE(block_at(i)->secondary_noise, nullptr) << i;
    for (int32_t i : {1, 5, 6, -1, -2}) EXPECT_EQ(block_at(i)->secondary_noise, nullptr) << i;
    EXPECT_EQ(block_at(5)->noise, block_at(4)->noise);
    const Noise& settled = *block_at(5)->noise;
    ASSERT_EQ(settled.samples.size(), 3u);
    // Offsets are left out of the comparison, because blending shifts them to keep the phase.
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_FLOAT_EQ(settled.samples[j]->amplitude(), next->samples[j]->amplitude());
        EXPECT_FLOAT_EQ(settled.samples[j]->length(), next->samples[j]->length());
    }
    EXPECT_FLOAT_EQ(settled.slope, -0.1f);
    // Each blended block starts where the previous one ended.
    for (int32_t i = 2; i <= 6; ++i) {
        Block* before = block_at(i - 1);
        Block* b = block_at(i);
        EXPECT_NEAR(before->transform().position().y + before->points.back().y, b->transform().position().y + b->points.front().y, 1e-3f) << i;
    }
}

// Steps are taken from the back of the stack: step k sits at size - k, so step 1 of four is at
// index 3. Step k goes k / 4 of the way to the new values; at step 1 the amplitude is 2 + (4 - 2)
// / 4 = 2.5 and the length 10 + (30 - 10) / 4 = 15.
TEST_F(Generator, BlendStackHoldsTheFirstNoiseOnTopAndEndsAtTheNewAmplitudes) {
    make_terrain(flat_list(2));
    start();
    Noise target(*hills());
    std::vector<std::shared_ptr<Noise>> stack = terrain->blend_noise(*block_at(3)->noise, target, 4);
    ASSERT_EQ(stack.size(), 4u);
    struct Expect {
        size_t k;  // 1-based blend step
        float amplitude0, amplitude1, length0;
    };
    // Old: one layer (2, 10); new: (4, 30) and (0.5, 4). The second layer fades in from nothing.
    for (Expect e : {Expect{1, 2.5f, 0.125f, 15}, Expect{2, 3, 0.25f, 20}, Expect{4, 4, 0.5f, 30}}) {
        const Noise& n = *stack[stack.size() - e.k];
        EXPECT_FLOAT_EQ(n.samples[0]->amplitude(), e.amplitude0) << e.k;
        EXPECT_FLOAT_EQ(n.samples[1]->amplitude(), e.amplitude1) << e.k;
        EXPECT_FLOAT_EQ(n.samples[0]->length(), e.length0) << e.k;
        EXPECT_EQ(n.samples[0]->seed->type, Seed::Type::master);
    }
    // From the second step on, each layer keeps the previous step's phase at the end of its block.
    for (size_t k = 2; k <= 4; ++k) {
        // Block 3 ends at noise coordinate 80, so the block of step k ends at 80 + 20k. For k = 2
        // that is 120, where lengths 20 and 15 give 6 and 8, so the later offset must be larger by
        // 2.
        float p = 80 + 20.0f * float(k);
        const NoiseSample& now = *stack[stack.size() - k]->samples[0];
        const NoiseSample& before = *stack[stack.size() - k + 1]->samples[0];
        EXPECT_NEAR(p / now.length() + now.offset, p / before.length() + before.offset, 1e-4f) << k;
    }
    EXPECT_TRUE(terrain->blend_noise(*block_at(3)->noise, target, 0).empty());
}

// The add call raises the current values, 4 + 1 = 5 and 30 + 5 = 35, while the assignment sets
// them to 1 and 5. Index 7 names no sample here, so it is reported once per call and the valid
// entry still takes effect. A call changes only the side being built, so the assignment at -1 does
// not show at block 2.
TEST_F(Generator, ModifyNoiseContinuesTheBaseLineAndReportsBadSampleIndexes) {
    make_terrain();
    std::vector<SampleModifyData> data{{0, 1, 5, 0.5f}, {7, 1, 1, 1}};
    recorder->on_pre = [&data](Hillforge& h, int32_t index) {
        if (index == 2) h.ModifyNoiseSampleAdd(data, 0.2f, 1);
        if (index == -1) h.ModifyNoiseAssignment(data, 0.3f, 1);
        if (index == 3) h.ModifyNoiseAssignment(data, 0.3f, 0);  // no iterations: nothing, silently
    };
    start();
    const Noise& added = *block_at(2)->noise;
    EXPECT_FLOAT_EQ(added.slope, 0.05f + 0.2f);
    EXPECT_FLOAT_EQ(added.samples[0]->amplitude(), 5);
    EXPECT_FLOAT_EQ(added.samples[0]->length(), 35);
    EXPECT_FLOAT_EQ(added.samples[0]->smoothnes(), 1) << "clamped";
    // The slope line is anchored anew where the changed noise begins, so a steeper slope starts
    // from there instead of turning about coordinate 0.
    EXPECT_FLOAT_EQ(added.slope_offset.x, -40);  // block 1 ends at noise coordinate 40
    const Noise& assigned = *block_at(-1)->noise;
    EXPECT_FLOAT_EQ(assigned.slope, 0.3f);
    EXPECT_FLOAT_EQ(assigned.samples[0]->amplitude(), 1);
    EXPECT_FLOAT_EQ(assigned.samples[0]->length(), 5);
    EXPECT_EQ(block_at(3)->secondary_noise, nullptr);
    EXPECT_TRUE(log.Contains("unacceptable sample index in 'modify noise sample' action", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("unacceptable sample index in 'modify noise' action", engine::LogLevel::Error));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// With either setting missing, start-up ends before it sets gen_distance or makes a block, and
// later frames do not take it up again, even with the agent at 500.
TEST_F(Generator, MissingSettingsAreReportedAndLeaveTheTerrainEmpty) {
    struct Case {
        bool noise, meshes;
        const char* error;
    };
    for (Case c : {Case{false, true, "Noise list is required"}, Case{true, false, "Mesh structure is required"}}) {
        fresh_engine();
        log.Clear();
        make_terrain(c.noise ? hills() : nullptr, c.meshes ? two_layers() : nullptr);
        start();
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error)) << c.error;
        EXPECT_TRUE(terrain->active_blocks.empty());
        EXPECT_EQ(terrain->gen_distance, 0);
        move_agent_to(500);
        EXPECT_EQ(terrain->transform().childCount(), 0);
    }
}

TEST_F(Generator, InsertionOutsideTheEventsIsRefused) {
    make_terrain();
    start();
    terrain->InsertCustomBlock(shape(10, 0));
    CustomBlockSet set;
    // The set holds a block, so this refusal comes from the timing and not from an empty set.
    set.add_item(shape(10, 0));
    terrain->InsertRandomBlock(set);
    EXPECT_EQ(terrain->inserted_block, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Inserting allowed in on_generation event handler only."));
}

// Rules are set up separately for each side, so one null entry warns twice. It takes no slot,
// which leaves rocks at position 0.
TEST_F(Generator, NullItemGeneratorsAreSkippedWithAWarningPerSide) {
    make_terrain();
    auto rocks = std::make_shared<ItemGenerator>();
    rocks->itemset.name = "rocks";
    terrain->item_generators = {nullptr, rocks};
    start();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("item is null in hillforge items"));
    EXPECT_EQ(terrain->items[Hillforge::LEFT].size(), 1u);
    EXPECT_EQ(terrain->items[Hillforge::LEFT][0]->side, -1);
    EXPECT_EQ(terrain->items[Hillforge::RIGHT][0]->side, 1);
}

// The restart builds the new strip within the call and lays it out around the root, although the
// agent is still at 45. Handlers subscribed straight on the events are lost, while the recorder
// hears the new blocks because it is attached again.
TEST_F(Generator, RestartDropsDirectSubscribersButAsksGenerationScriptsAgain) {
    make_terrain();
    start();
    int direct = 0, directBefore = 0;
    terrain->on_generation_over.subscribe([&direct](Block&) { ++direct; });
    terrain->on_generation.subscribe([&directBefore](int32_t) { ++directBefore; });
    move_agent_to(45);
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(directBefore, 1);
    recorder->made.clear();
    terrain->RestartTerrain();
    EXPECT_EQ(recorder->made, (std::vector<int32_t>{1, -1, 2, -2, 3}));
    EXPECT_EQ(live_indexes(), (std::vector<int32_t>{-2, -1, 0, 1, 2, 3}));
    EXPECT_TRUE(terrain->left_sleep.empty());
    // The first run had seven blocks, -2 to 4, so six children mean that the old ones, the
    // sleeping -2 included, are gone.
    EXPECT_EQ(terrain->transform().childCount(), 6);
    move_agent_to(45);
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(directBefore, 1) << "both events drop their direct handlers";
    EXPECT_EQ(recorder->made.size(), 6u);
}

// While a block is being built, a removed rule is only marked as wasted and leaves the list later;
// between blocks it is erased at once. The current index chooses the side, so rocks goes from the
// right at index 3 and stays on the left.
TEST_F(Generator, RemovingAnUnknownRuleChangesNothingAndARuleRemovedMidBlockGoesAtTheNextWalk) {
    make_terrain();
    auto rocks = std::make_shared<ItemGenerator>();
    rocks->itemset.name = "rocks";
    auto trees = std::make_shared<ItemGenerator>();
    trees->itemset.name = "trees";
    terrain->item_generators = {rocks, trees};
    recorder->on_pre = [](Hillforge& h, int32_t index) {
        if (index == 2) h.RemoveItem("bushes");
        if (index == 3) {
            h.RemoveItem("rocks");
            EXPECT_TRUE(h.items[Hillforge::RIGHT][0]->wasted());
        }
    };
    start();
    ASSERT_EQ(terrain->items[Hillforge::RIGHT].size(), 1u);
    EXPECT_EQ(terrain->items[Hillforge::RIGHT][0]->name, "trees");
    EXPECT_EQ(terrain->GetItemRule("rocks", true), nullptr);
    EXPECT_NE(terrain->GetItemRule("rocks", false), nullptr);
    // Runs a frame that builds nothing, since 0 + 40 is short of the strip's end at 80.
    move_agent_to(0);
    terrain->RemoveItem("trees");  // outside a block: at once (index is 3, the right side)
    EXPECT_TRUE(terrain->items[Hillforge::RIGHT].empty());
}

// A layer the shape does not replace gets an eased ramp between the block's end points, so its
// ends still meet the neighbours. The layer choice counts for addition and blend; the insert form
// ignores it, so basic_only still gives grass the shape.
TEST_F(Generator, ShapesLeaveTheLayersTheyDoNotReplaceOnARamp) {
    struct Case {
        InsertType type;
        InsertLayer layer;
        bool ground_takes_shape, grass_takes_shape;
    };
    for (Case c : {Case{InsertType::insert, InsertLayer::basic_only, true, true},
                   Case{InsertType::addition, InsertLayer::both, true, true},
                   Case{InsertType::addition, InsertLayer::basic_only, true, false},
                   Case{InsertType::blend, InsertLayer::top_only, false, true}}) {
        fresh_engine();
        make_terrain();
        auto bump = shape(20, 0, c.type);
        bump->vs[1].y = bump->vs[2].y = 6;
        bump->insert_layer = c.layer;
        recorder->on_pre = [bump](Hillforge& h, int32_t index) {
            if (index == 1) h.InsertCustomBlock(bump);
        };
        start();
        Block* b = block_at(1);
        Points ramp = overriden_verts(b->points.front(), b->points.back(), 40);
        // The first half of a mesh's vertices is its upper edge, the part that follows the ground
        // line.
        auto upper = [](GeneratedMesh* m, size_t count) {
            return Points(m->mesh().vertices().begin(), m->mesh().vertices().begin() + static_cast<long>(count));
        };
        EXPECT_EQ(upper(b->get_mesh("ground"), c.ground_takes_shape ? b->points.size() : ramp.size()),
                  c.ground_takes_shape ? b->points : ramp)
            << int(c.type) << " " << int(c.layer);
        GeneratedMesh* grass = b->get_mesh("grass");
        size_t n = grass->mesh().vertices().size() / 2;
        EXPECT_EQ(n, c.grass_takes_shape ? b->points.size() : ramp.size()) << int(c.type) << " " << int(c.layer);
    }
}

// An addition shape rides on the noise and brings no decorations; the other forms bring theirs.
TEST_F(Generator, CustomBlocksTakeTheirTemplatesTagAndDecorationsButAdditionsNone) {
    for (InsertType type : {InsertType::insert, InsertType::blend, InsertType::addition}) {
        SCOPED_TRACE(int(type));
        fresh_engine();
        make_terrain();
        auto ramp = shape(30, 2, type);
        ramp->tag = "Ramp";
        ramp->objects = {{engine::Prefab::FromText(R"({"name": "flag"})", "flag"), {5, 1, 0}}};
        recorder->on_pre = [ramp](Hillforge& h, int32_t index) {
            if (index == 2) h.InsertCustomBlock(ramp);
        };
        start();
        Block* b = block_at(2);
        EXPECT_EQ(b->gameObject()->tag, "Ramp");
        engine::Transform* flag = b->transform().Find("flag");
        if (type == InsertType::addition) {
            EXPECT_EQ(flag, nullptr);
            continue;
        }
        ASSERT_NE(flag, nullptr);
        // The shape stands on the end height of block 1, so its decorations rise by the same h,
        // while their x stays as in the template.
        float h = block_at(1)->points.back().y;
        EXPECT_FLOAT_EQ(flag->localPosition().y, 1 + h);
        EXPECT_FLOAT_EQ(flag->localPosition().x, 5);
    }
}

}  // namespace
}  // namespace terrain_test

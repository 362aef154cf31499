/*
 * Checks which block indexes an event selects, first on plain values and then on a running
 * terrain. There an event is stored in terrain->actions, and as a block is being built its
 * selection and probability decide whether its actions run. The actions see the terrain at that
 * index, so they change the block in hand and its side. Events must be added before start() to act
 * on the first strip.
 */
#include <gtest/gtest.h>

#include "game/terrain/events/IndexEvent.h"
#include "tests/game/terrain/TerrainTestSupport.h"

namespace terrain_test {
namespace {

using EType = IndexEvent::EType;

IndexEvent event(EType type, int32_t start, int32_t end, int32_t step) {
    IndexEvent e;
    e.type = type;
    e.start = start;
    e.end = end;
    e.step = step;
    return e;
}

// The window is cut at 12 on both sides, so an open-ended ray shows up as a list that stops there.
std::vector<int32_t> selected(const IndexEvent& e) {
    std::vector<int32_t> out;
    for (int32_t i = -12; i <= 12; ++i)
        if (e.selects(i)) out.push_back(i);
    return out;
}

// Repeat ignores start and takes multiples of the step, 0 and negatives included; the step's sign
// does not matter, and a step of 0 selects nothing. A range includes its end, but its step must
// lead from start to end: 10 -> 2 works with -2 and is empty with 2. A ray has no end, and the
// sign of its step gives the direction.
TEST(IndexEventSelection, EveryTypeOfSelection) {
    struct Case {
        const char* what;
        IndexEvent e;
        std::vector<int32_t> expected;
    };
    for (const Case& c : {
             Case{"single 5", event(EType::single, 5, 0, 0), {5}},
             Case{"repeat 4", event(EType::repeat, 1, 0, 4), {-12, -8, -4, 0, 4, 8, 12}},
             Case{"repeat 0", event(EType::repeat, 1, 0, 0), {}},
             Case{"repeat -1", event(EType::repeat, 1, 0, -1), [] {
                      std::vector<int32_t> all;
                      for (int32_t i = -12; i <= 12; ++i) all.push_back(i);
                      return all;
                  }()},
             Case{"range 10 -> 2 : -2", event(EType::range, 10, 2, -2), {2, 4, 6, 8, 10}},
             Case{"range 10 -> 2 : 2", event(EType::range, 10, 2, 2), {}},
             Case{"range 3 -> 11 : 4", event(EType::range, 3, 11, 4), {3, 7, 11}},
             Case{"range -9 -> -3 : 3", event(EType::range, -9, -3, 3), {-9, -6, -3}},
             Case{"ray -3 : -1", event(EType::ray, -3, 0, -1), {-12, -11, -10, -9, -8, -7, -6, -5, -4, -3}},
             Case{"ray 2 : 5", event(EType::ray, 2, 0, 5), {2, 7, 12}},
             Case{"ray 2 : 0", event(EType::ray, 2, 0, 0), {}},
         }) {
        EXPECT_EQ(selected(c.e), c.expected) << c.what;
    }
}

TEST(IndexEventSelection, Labels) {
    EXPECT_EQ(event(EType::single, 5, 0, 1).get_label(), "5");
    EXPECT_EQ(event(EType::repeat, 5, 0, 3).get_label(), ": 3");
    EXPECT_EQ(event(EType::range, 10, 2, -2).get_label(), "10 -> 2 : -2");
    EXPECT_EQ(event(EType::ray, -3, 0, -1).get_label(), "-3 -> : -1");
    // A type outside the enumeration still gets a label instead of failing.
    EXPECT_EQ(event(EType(7), 0, 0, 1).get_label(), "_");
}

// Events on a running terrain, seen through an action that records the index it ran at.
class CountingAction : public EventAction {
public:
    explicit CountingAction(std::vector<int32_t>* log) : log(log) {}
    void Action(Hillforge& terrain) override { log->push_back(terrain.index()); }
    // Not owned; the fixture's list must outlive the runs of the action.
    std::vector<int32_t>* log;
};

class Events : public TerrainTest {
protected:
    std::vector<int32_t> ran;
    // Returns the stored event, so a test can still set its probability or seed. Finish with the
    // reference before the next add, because another push_back may move the elements.
    IndexEvent& add(IndexEvent e) {
        e.actions.push_back(std::make_shared<CountingAction>(&ran));
        terrain->actions.push_back(std::move(e));
        return terrain->actions.back();
    }
};

// The single event at 5 runs despite probability 0, while the repeating one with probability 0
// does not. The ray draws once for each of 6 to 10 from its constant seed and the index, so the
// expected list can be computed with the same function.
TEST_F(Events, ProbabilityDrawsPerIndexButSingleEventsAlwaysRun) {
    make_terrain();
    terrain->blocks_total = 20;  // -9..10
    add(event(EType::single, 5, 0, 1)).probability = 0;
    add(event(EType::single, 0, 0, 1));  // the root is never checked
    IndexEvent& never = add(event(EType::repeat, 1, 0, 1));
    never.probability = 0;
    IndexEvent& half = add(event(EType::ray, 6, 0, 1));
    half.probability = 0.5f;
    half.seed = {77, Seed::Type::constant};
    start();
    std::vector<int32_t> expected{5};
    for (int32_t i = 6; i <= 10; ++i)
        if (NoiseSample::normalized_value(float(i), 77) < 0.5f) expected.push_back(i);
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, expected);
    EXPECT_GT(expected.size(), 1u);
    EXPECT_LT(expected.size(), 6u) << "the draw keeps some and drops some";
}

// Both events hit index 2, and the later one in the list wins, giving width 30 instead of 10.
// Handlers run before the events, so an insertion made by the handler at -2 keeps the event there
// from running its action.
TEST_F(Events, ALaterInsertionReplacesAnEarlierAndAHandlersInsertionSkipsTheEvents) {
    make_terrain();
    auto small = shape(10, 0);
    auto big = shape(30, 0);
    for (auto block : {small, big}) {
        IndexEvent e = event(EType::single, 2, 0, 1);
        auto insert = std::make_shared<InsertBlockAction>();
        insert->block = block;
        e.actions.push_back(insert);
        terrain->actions.push_back(e);
    }
    add(event(EType::single, -2, 0, 1));
    recorder->on_pre = [small](Hillforge& h, int32_t index) {
        if (index == -2) h.InsertCustomBlock(small);
    };
    start();
    EXPECT_FLOAT_EQ(block_at(2)->width(), 30);
    EXPECT_FLOAT_EQ(block_at(-2)->width(), 10);
    EXPECT_TRUE(ran.empty()) << "no event is checked once a handler inserted";
}

// No block is being built when the actions are called, yet exactly one error is logged, so the
// insert actions check their setting before they try to insert. The texts are compared as they
// stand, spelling included.
TEST_F(Events, ActionsWithoutTheirSettingsSayWhichAndDoNothing) {
    make_terrain();
    start();
    struct Case {
        std::shared_ptr<EventAction> action;
        const char* error;
    };
    auto named = [](std::shared_ptr<EventAction> a) {
        a->name = "ev";
        return a;
    };
    for (const Case& c : {Case{named(std::make_shared<InsertBlockAction>()), "cusotm block is not set in 'ev' action"},
                          Case{named(std::make_shared<InsertRandomBlockAction>()), "cusotm blocks are not set in 'ev' action"},
                          Case{named(std::make_shared<AddItemAction>()), "item is not set in 'ev' action"},
                          Case{named(std::make_shared<RemoveItemAction>()), "item is not set in 'ev' action"},
                          Case{named(std::make_shared<ChangeNoiseAction>()), "noise is not set in 'ev' action"},
                          Case{named(std::make_shared<ChangeMeshStructureAction>()), "mesh setup is not set in 'ev' action"},
                          Case{named(std::make_shared<ReplaceMeshMaterialAction>()), "material is not set in 'ev' action"}}) {
        log.Clear();
        c.action->Action(*terrain);
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error)) << c.error;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.error;
    }
    // The terrain must be as it was: no blend is queued, and the right side still has its two
    // meshes.
    EXPECT_EQ(terrain->blended_noise[Hillforge::RIGHT].size(), 0u);
    EXPECT_EQ(terrain->meshes[Hillforge::RIGHT].size(), 2u);
}

// Block 1 is already built when the event runs at 2, so it keeps two meshes, and block -2 is built
// later but on the other side. Only the right side gets the road and the trees rule.
TEST_F(Events, ActionsChangeTheSideOfTheBlockBeingBuilt) {
    make_terrain();
    auto trees = std::make_shared<ItemGenerator>();
    trees->itemset.name = "trees";
    // Keeps trees from being placed, so the rule's counter is still 0 when it is checked.
    trees->itemset.probability = 0;
    auto setup = std::make_shared<MeshStructure>();
    setup->meshes = {layer("road", MeshType::road)};
    IndexEvent e = event(EType::single, 2, 0, 1);
    auto add_item = std::make_shared<AddItemAction>();
    add_item->item = trees;
    auto meshes = std::make_shared<ChangeMeshStructureAction>();
    meshes->mesh_setup = setup;
    auto material = std::make_shared<ReplaceMeshMaterialAction>();
    material->mesh_name = "road";
    e.actions = {add_item, meshes, material};
    terrain->actions.push_back(e);
    start();
    ASSERT_EQ(terrain->items[Hillforge::RIGHT].size(), 1u);
    EXPECT_EQ(terrain->items[Hillforge::RIGHT][0]->name, "trees");
    EXPECT_EQ(terrain->items[Hillforge::RIGHT][0]->index, 0) << "a clone, initialised for this run";
    EXPECT_TRUE(terrain->items[Hillforge::LEFT].empty());
    EXPECT_EQ(block_at(1)->meshes.size(), 2u);
    ASSERT_EQ(block_at(2)->meshes.size(), 1u);
    EXPECT_EQ(block_at(2)->meshes[0]->gameObject()->name, "road");
    EXPECT_EQ(block_at(-2)->meshes.size(), 2u);
    EXPECT_TRUE(log.Contains("material is not set in 'replace mesh material' action"));
}

}  // namespace
}  // namespace terrain_test

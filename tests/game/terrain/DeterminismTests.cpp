/*
 * Checks that generated terrain depends on the seed and the block index, not on the route that led
 * there. The demo terrain is driven three times, each time loaded afresh: right, left, and back
 * and forth. Every run is reduced to a map from block index to a print of its geometry and items,
 * and the prints are compared for exact equality, floats included.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "tests/game/terrain/DemoTerrainSupport.h"

namespace terrain_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Everything generated for one index: its line, every layer's mesh and the items on it.
struct BlockPrint {
    Points points;
    std::vector<std::vector<Vector3>> vertices;
    std::vector<std::vector<Vector2>> uvs;
    // Name, local position, local rotation and local scale; these are compared in child order, so
    // a different order of items counts as a difference too.
    std::vector<std::tuple<std::string, Vector3, float, Vector3>> items;
    Vector3 position;
    bool operator==(const BlockPrint&) const = default;
};

class Determinism : public DemoTerrainTest {
protected:
    // Drives the agent through the given x positions, 4 units a frame, and prints every block made.
    std::map<int32_t, BlockPrint> drive(std::vector<float> stops) {
        fresh_engine();
        load_demo();
        Step(1);
        // Each step is 4 and the loop ends within 2 of the stop, half a step, so it cannot swing
        // around the target for ever. The next stop carries on from the x reached.
        float x = 0;
        for (float stop : stops) {
            while (std::fabs(stop - x) > 2) move_agent_to(x += stop > x ? 4.0f : -4.0f);
        }
        Step(60);  // the last blocks' items arrive one per frame
        std::map<int32_t, BlockPrint> prints;
        for (Block* b : engine->FindObjectsOfType<Block>(true)) {
            BlockPrint& p = prints[b->index];
            p.points = b->points;
            p.position = b->transform().position();
            for (const auto& mesh : b->meshes) {
                p.vertices.push_back(mesh->mesh().vertices());
                p.uvs.push_back(mesh->mesh().uv());
            }
            for (int i = 0; i < b->transform().childCount(); ++i) {
                engine::Transform* c = b->transform().GetChild(i);
                // Children with a generated mesh are the layers, already recorded above; the
                // remaining children are the items.
                if (c->gameObject()->GetComponent<GeneratedMesh>()) continue;
                p.items.emplace_back(c->gameObject()->name, c->localPosition(), c->localRotation(), c->localScale());
            }
        }
        return prints;
    }
};

TEST_F(Determinism, TheSameSeedGivesTheSameBlocksWhicheverWayTheAgentDrives) {
    std::map<int32_t, BlockPrint> right = drive({640});
    std::map<int32_t, BlockPrint> left = drive({-640});
    std::map<int32_t, BlockPrint> back_and_forth = drive({300, -320, 640, -640});
    ASSERT_GE(right.size(), 30u);
    ASSERT_GE(left.size(), 30u);
    size_t compared = 0, with_items = 0;
    for (const auto& [index, print] : back_and_forth) {
        // Block 0 and up are looked up in the run to the right, negative ones in the run to the
        // left. A block found in just one of the runs is skipped.
        const auto& one_way = index >= 0 ? right : left;
        auto found = one_way.find(index);
        if (found == one_way.end()) continue;
        ++compared;
        with_items += !print.items.empty();
        EXPECT_EQ(print.points, found->second.points) << "block " << index;
        EXPECT_EQ(print.position, found->second.position) << "block " << index;
        EXPECT_EQ(print.vertices, found->second.vertices) << "block " << index;
        EXPECT_EQ(print.uvs, found->second.uvs) << "block " << index;
        EXPECT_EQ(print.items, found->second.items) << "block " << index;
    }
    // Skipped blocks would let the test pass without comparing anything, so enough blocks, and
    // enough with items, must have been compared.
    EXPECT_GE(compared, 60u);
    EXPECT_GE(with_items, 20u) << "the comparison covers items too";
    EXPECT_EQ(right.at(0), left.at(0));
}

}  // namespace
}  // namespace terrain_test

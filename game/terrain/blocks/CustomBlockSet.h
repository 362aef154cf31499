#pragma once
// A weighted set of custom block shapes, one drawn repeatably per block index.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/terrain/blocks/CustomBlock.h"
#include "game/terrain/noise/Seed.h"

namespace Hillforge2D {

struct CustomBlockInfo {
    std::shared_ptr<CustomBlock> block;  // the template shape, shared with the scene
    int32_t weight = 1;
    float state = 0;          // fixed bending position
    bool random_state = true;  // draw the bending position instead

    CustomBlockInfo clone() const { return *this; }
    static void Fields(engine::FieldTable<CustomBlockInfo>& t);
};

struct CustomBlockSet {
    std::vector<CustomBlockInfo> blocks;  // sorted by init
    std::shared_ptr<Seed> seed = std::make_shared<Seed>();
    float probability = 1;  // kept with the set; the choice does not read it
    int32_t tw = 0;                // total weight, from init
    std::vector<int32_t> weights;  // running totals of the sorted weights, from init

    static void Fields(engine::FieldTable<CustomBlockSet>& t);

    // Shares the seed object; tw and weights are left for init.
    CustomBlockSet clone() const;

    void init(int32_t master_seed);
    // The entry drawn at x (a block index); null for an empty set. Valid until the set changes.
    const CustomBlockInfo* get_item(float x) const;

    // Editor operations.
    void add_item(std::shared_ptr<CustomBlock> b);
    void remove_item(int index);
};

}  // namespace Hillforge2D

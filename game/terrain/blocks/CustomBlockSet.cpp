/*
 * Holds weighted shapes and picks one for a given x. init seeds the set, sorts the entries and
 * builds the running totals; get_item turns a seeded noise value into an entry through those
 * totals. After cloning or editing, init has to run before the weights take effect.
 */
#include "game/terrain/blocks/CustomBlockSet.h"

#include "game/terrain/ArrayEditing.h"
#include "game/terrain/WeightedChoice.h"
#include "game/terrain/noise/NoiseSample.h"

namespace Hillforge2D {

namespace {
int32_t weight_of(const CustomBlockInfo& info) { return info.weight; }
}  // namespace

CustomBlockSet CustomBlockSet::clone() const {
    CustomBlockSet copy;
    copy.seed = seed;
    copy.probability = probability;
    copy.blocks.reserve(blocks.size());
    // Entries are copied, but each still points to the same shape as its source.
    for (const CustomBlockInfo& info : blocks) copy.blocks.push_back(info.clone());
    return copy;
}

void CustomBlockSet::init(int32_t master_seed) {
    if (!seed) seed = std::make_shared<Seed>();
    seed->initialize(master_seed);
    // Sorting comes first because the totals match the entries by position.
    WeightedChoice::sort_by_weight(blocks, weight_of);
    tw = WeightedChoice::running_totals(blocks, weight_of, weights);
}

const CustomBlockInfo* CustomBlockSet::get_item(float x) const {
    if (blocks.empty()) return nullptr;
    // A set without a seed draws as if the seed value were 0.
    int32_t seed_value = seed ? seed->value : 0;
    float r = NoiseSample::normalized_value(x, TerrainMath::wrap_add(seed_value, 1));
    int chosen = WeightedChoice::pick(r, tw, weights);
    // Before init there are no totals: the last entry stands, as for a draw past every total.
    if (chosen < 0 || static_cast<size_t>(chosen) >= blocks.size()) chosen = static_cast<int>(blocks.size()) - 1;
    return &blocks[chosen];
}

void CustomBlockSet::add_item(std::shared_ptr<CustomBlock> b) {
    // The new entry starts with weight 1 and a drawn bending position.
    CustomBlockInfo info;
    info.block = std::move(b);
    blocks.push_back(std::move(info));
}

void CustomBlockSet::remove_item(int index) { remove_item_at(blocks, index); }

}  // namespace Hillforge2D

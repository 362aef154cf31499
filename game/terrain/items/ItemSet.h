#pragma once
// An item rule: candidates at a fixed spacing, each shifted, kept or dropped by probability, limits and
// white zones, given one of several weighted items and a random offset, scale and rotation. Every decision
// hashes the position, so a seed places the same items whichever way the strip grows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/terrain/items/ItemRecords.h"
#include "game/terrain/noise/Seed.h"

namespace Hillforge2D {

class ItemSet : public std::enable_shared_from_this<ItemSet> {
public:
    // --- designer fields ---
    std::vector<ItemInfo> items{ItemInfo{}};  // sorted by init
    std::shared_ptr<Seed> seed = std::make_shared<Seed>();
    float probability = 0.5f;
    float distance = 1;
    float scatter = 0;
    std::string name = "set";
    bool align_to_normal = false;
    bool block_as_parent = true;
    std::vector<std::string> tags;  // blocks tagged with one of these get nothing from this rule
    bool max_x_constraint = false;
    float max_x = 0;
    bool min_x_constraint = false;
    float min_x = 0;
    bool masking = false;
    engine::Vector3 white_bounds;  // x, y: shortest and longest white zone
    engine::Vector3 black_bounds;  // x, y: shortest and longest gap between white zones
    bool do_offset = false;
    engine::Vector2 offset_x, offset_y, offset_z;
    bool do_scale = false;
    engine::Vector2 scale{1, 1};
    bool do_rotation = false;
    engine::Vector2 rotation;

    // --- run-time state of one side's clone ---
    float eXpand_right = 0;
    float eXpand_left = 0;
    engine::Vector2 white_zone;
    int32_t side = 1;
    int32_t group_index = 0;
    int32_t index = 0;
    float group_counter = 0;
    int32_t tw = 0;
    std::vector<int32_t> weights;

    static void Fields(engine::FieldTable<ItemSet>& t);

    // Designer fields copied (items cloned, the seed shared); run-time state fresh.
    ItemSet clone() const;
    bool wasted() const { return wasted_; }
    void prepare_to_remove() { wasted_ = true; }

    // Prepares a clone for one side: a negative side is the left.
    void init(int32_t master_seed, int32_t side);
    // The candidate at x in a block spanning a..b, or none.
    std::optional<ItemInstantiationData> generate(float x, float a, float b, Block& block, Hillforge& terrain);
    bool should_be_generated(float x);
    const ItemInfo* get_item(float x) const;
    void skip(float x);
    bool BlockToFilter(const engine::GameObject& obj) const;
    bool in_range(float x) const;
    bool in_white_zone(float x) const { return white_zone.x <= x && x <= white_zone.y; }

private:
    int32_t seed_plus(int32_t k) const;
    void widen(float p);
    void advance_zone(float x);
    bool wasted_ = false;
};

}  // namespace Hillforge2D

/*
 * Decides for one side of the terrain which candidates become items, and with what template and
 * adjustments. A clone starts with fresh run-time state, and init must prepare its seed, first
 * white zone and weight totals before generate is called. generate shifts a candidate, asks
 * should_be_generated, then fills a placement record from noise draws at the candidate's position.
 * The white zone and the counters carry over from call to call, so candidates should arrive
 * walking outwards from 0.
 */
#include "game/terrain/items/ItemSet.h"

#include <algorithm>

#include "game/terrain/WeightedChoice.h"
#include "game/terrain/generator/Block.h"
#include "game/terrain/noise/NoiseSample.h"

namespace Hillforge2D {

using engine::Mathf::Lerp;

namespace {
constexpr float float_max = 3.4028235e38f;
int32_t weight_of(const ItemInfo& info) { return info.weight; }
}  // namespace

ItemSet ItemSet::clone() const {
    ItemSet copy;
    // A new ItemSet starts with one default item, which would otherwise stay in front of the
    // copied ones.
    copy.items.clear();
    for (const ItemInfo& info : items) copy.items.push_back(info.clone());
    copy.seed = seed;
    copy.probability = probability;
    copy.distance = distance;
    copy.scatter = scatter;
    copy.name = name;
    copy.align_to_normal = align_to_normal;
    copy.block_as_parent = block_as_parent;
    copy.tags = tags;
    copy.masking = masking;
    copy.white_bounds = white_bounds;
    copy.black_bounds = black_bounds;
    copy.max_x_constraint = max_x_constraint;
    copy.max_x = max_x;
    copy.min_x_constraint = min_x_constraint;
    copy.min_x = min_x;
    copy.do_offset = do_offset;
    copy.offset_x = offset_x;
    copy.offset_y = offset_y;
    copy.offset_z = offset_z;
    copy.do_scale = do_scale;
    copy.scale = scale;
    copy.do_rotation = do_rotation;
    copy.rotation = rotation;
    return copy;
}

// Different k give separate draws at the same position; a missing seed counts as 0.
int32_t ItemSet::seed_plus(int32_t k) const { return TerrainMath::wrap_add(seed ? seed->value : 0, k); }

// The item counters are not reset here, so init expects a fresh clone.
void ItemSet::init(int32_t master_seed, int32_t side_sign) {
    wasted_ = false;
    side = side_sign < 0 ? -1 : 1;
    if (!seed) seed = std::make_shared<Seed>();
    seed->initialize(master_seed);
    // With black bounds 4..10, white bounds 5..9 and both draws at 0.5, the first zone starts at 3
    // and ends at 3 + 5 + 2 = 10.
    white_zone.x = (black_bounds.y - black_bounds.x) * NoiseSample::normalized_value(0, seed_plus(1));
    white_zone.y = white_zone.x + white_bounds.x +
                   (white_bounds.y - white_bounds.x) * NoiseSample::normalized_value(white_zone.x, seed_plus(2));
    eXpand_right = -float_max;
    eXpand_left = float_max;
    // The totals must be built after the sort, because get_item uses a place in weights as an
    // index into items.
    WeightedChoice::sort_by_weight(items, weight_of);
    tw = WeightedChoice::running_totals(items, weight_of, weights);
}

bool ItemSet::in_range(float x) const {
    if (min_x_constraint && x < min_x) return false;
    if (max_x_constraint && x > max_x) return false;
    return true;
}

// Walks zone by zone towards x. A zone and gap of no length would never get there: the walk stops.
void ItemSet::advance_zone(float x) {
    if (x > 0) {
        // From a zone 3..10 towards x = 20, a gap of 4 and a length of 6 give 14..20, and the walk
        // stops. It may also stop at a zone that starts beyond x.
        for (float e = white_zone.y; e < x;) {
            float s = e + Lerp(black_bounds.x, black_bounds.y, NoiseSample::normalized_value(e, seed_plus(1)));
            float end = s + Lerp(white_bounds.x, white_bounds.y, NoiseSample::normalized_value(s, seed_plus(2)));
            white_zone = {s, end};
            if (!(end > e)) break;
            e = end;
        }
    } else if (x < 0) {
        for (float s = white_zone.x; s > x;) {
            float e = s - Lerp(black_bounds.x, black_bounds.y, NoiseSample::normalized_value(s, seed_plus(1)));
            float start = e - Lerp(white_bounds.x, white_bounds.y, NoiseSample::normalized_value(e, seed_plus(2)));
            white_zone = {start, e};
            if (!(start < s)) break;
            s = start;
        }
    }
}

bool ItemSet::should_be_generated(float x) {
    if (!in_range(x)) return false;
    if (masking && !in_white_zone(x)) {
        advance_zone(x);
        // Numbering within a group restarts once a candidate falls outside the zone.
        group_index = 0;
        return false;  // the first candidate past a zone is dropped even when the new zone holds it
    }
    return probability >= NoiseSample::normalized_value(x, seed ? seed->value : 0);
}

const ItemInfo* ItemSet::get_item(float x) const {
    if (items.empty()) return nullptr;
    int chosen = WeightedChoice::pick(NoiseSample::normalized_value(x, seed_plus(1)), tw, weights);
    if (chosen < 0 || static_cast<size_t>(chosen) >= items.size()) chosen = static_cast<int>(items.size()) - 1;
    return &items[chosen];
}

void ItemSet::widen(float p) {
    if (p > eXpand_right) eXpand_right = p;
    else if (p < eXpand_left) eXpand_left = p;
}

void ItemSet::skip(float x) { widen(x); }

bool ItemSet::BlockToFilter(const engine::GameObject& obj) const {
    return std::find(tags.begin(), tags.end(), obj.tag) != tags.end();
}

std::optional<ItemInstantiationData> ItemSet::generate(float x, float a, float b, Block& block, Hillforge&) {
    float c = x + scatter * NoiseSample::interpolated_uniform_value(x, seed_plus(1), 1, 0, 1);
    // A shift that leaves the block is dropped, not clamped: in 10..20, a candidate at 19 shifted
    // to 22 goes back to 19. This keeps placement within 0..1.
    float p = c < a || c > b ? x : c;
    if (!should_be_generated(p)) return std::nullopt;

    ItemInstantiationData data;
    if (const ItemInfo* info = get_item(x)) data.item = info->prefab;
    data.block = &block;
    data.do_offset = do_offset;
    data.do_scale = do_scale;
    data.do_rotation = do_rotation;
    data.align_to_normal = align_to_normal;
    data.block_as_parrent = block_as_parent;
    float width = b - a;
    // In a block 10..20, p = 16 gives 0.6.
    data.placement = width != 0 ? (p - a) / width : 0.0f;
    if (do_offset) {
        // One draw serves all three axes, so offsets lie on a line between the two corner values.
        float v = NoiseSample::normalized_value(x, seed_plus(2));
        data.offset = {Lerp(offset_x.x, offset_x.y, v), Lerp(offset_y.x, offset_y.y, v), Lerp(offset_z.x, offset_z.y, v)};
    }
    float size_draw = NoiseSample::normalized_value(x, seed_plus(3));  // scale and turn share one draw
    if (do_scale) data.scale = Lerp(scale.x, scale.y, size_draw);
    if (do_rotation) data.rotation = Lerp(rotation.x, rotation.y, size_draw);

    group_counter += 1;
    widen(p);
    // Counts away from zero: 1, 2, 3 on the right, -1, -2, -3 on the left.
    index += side;
    if (masking) group_index += side;
    data.index = index;
    data.group_index = group_index;
    // Null unless a shared_ptr owns this rule.
    data.set = weak_from_this().lock();
    return data;
}

}  // namespace Hillforge2D

// Field tables of the terrain's designer records: noise, custom block shapes, item rules, mesh layers.
#include "engine/assets/AssetFields.h"
#include "engine/assets/Prefab.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Material.h"
#include "game/terrain/blocks/CustomBlockSet.h"
#include "game/terrain/items/ItemGenerator.h"
#include "game/terrain/json/TerrainCodecs.h"
#include "game/terrain/mesh/MeshStructure.h"
#include "game/terrain/noise/NoiseList.h"

namespace Hillforge2D {

namespace {
// An animation curve reads as a list of keys.
struct CurveKey {
    // Keep these four in this order. keys_of fills them by position, and as all are floats a swap
    // would compile and silently mix up values and tangents.
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    static void Fields(engine::FieldTable<CurveKey>& t) {
        t.Add("time", &CurveKey::time).Add("value", &CurveKey::value);
        t.Add("inTangent", &CurveKey::inTangent).Add("outTangent", &CurveKey::outTangent);
    }
};

// Carries four numbers per keyframe and nothing else about the curve. curve_of is its inverse, so
// a number added to one must be added to the other and to CurveKey.
std::vector<CurveKey> keys_of(const engine::AnimationCurve& curve) {
    std::vector<CurveKey> keys;
    for (const engine::Keyframe& k : curve.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return keys;
}

// An empty list yields a curve built from no keyframes.
engine::AnimationCurve curve_of(const std::vector<CurveKey>& keys) {
    std::vector<engine::Keyframe> frames;
    for (const CurveKey& k : keys) frames.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return engine::AnimationCurve(std::move(frames));
}

// Far beyond any level: a block or mesh past these would be cut into millions of texture tiles.
constexpr engine::FieldOptions kPlace{.min = -1e5, .max = 1e5};  // metres
// Starts at 0 because a length has no direction, whereas kPlace allows both signs.
constexpr engine::FieldOptions kLength{.min = 0, .max = 1e4};    // metres
}  // namespace

void Seed::Fields(engine::FieldTable<Seed>& t) { t.Add("value", &Seed::value).Add("type", &Seed::type); }

// Amplitude, length and smoothness go through their getters and setters instead of the members, so
// whatever the setters do also applies to values read from a document.
void NoiseSample::Fields(engine::FieldTable<NoiseSample>& t) {
    t.Add("seed", &NoiseSample::seed);
    t.AddProperty<float>("amplitude", &NoiseSample::amplitude, &NoiseSample::set_amplitude, kPlace);
    // Has a range of its own, a hundred times wider than kLength.
    t.AddProperty<float>("length", &NoiseSample::length, &NoiseSample::set_length, {.min = 0, .max = 1e6});
    // No range is given here, unlike the two properties above.
    t.AddProperty<float>("smoothnes", &NoiseSample::smoothnes, &NoiseSample::set_smoothnes);
    t.Add("offset", &NoiseSample::offset);
}

// The slope may be negative, so the range is the same on both sides of 0.
void NoiseList::Fields(engine::FieldTable<NoiseList>& t) {
    t.Add("samples", &NoiseList::samples).Add("slope", &NoiseList::slope, {.min = -100, .max = 100});
}

void CustomBlockObject::Fields(engine::FieldTable<CustomBlockObject>& t) {
    t.Add("prefab", &CustomBlockObject::prefab).Add("position", &CustomBlockObject::position, kPlace);
}

// The three point fields share the kPlace range. The blend curve cannot be bound directly and
// passes through keys_of when written and curve_of when read.
void CustomBlock::Fields(engine::FieldTable<CustomBlock>& t) {
    t.Add("vs", &CustomBlock::vs, kPlace).Add("vs0", &CustomBlock::vs0, kPlace).Add("vs1", &CustomBlock::vs1, kPlace);
    // Only the upper end of segments is set here; the lower end is whatever FieldOptions has by
    // default.
    t.Add("modes", &CustomBlock::modes).Add("segments", &CustomBlock::segments, {.max = 1e4});
    t.Add("type", &CustomBlock::type);
    t.Add("override_height", &CustomBlock::override_height).Add("insert_layer", &CustomBlock::insert_layer);
    t.AddProperty<std::vector<CurveKey>>(
        "blend_curve", [](const CustomBlock& b) { return keys_of(b.blend_curve); },
        [](CustomBlock& b, std::vector<CurveKey> keys) { b.blend_curve = curve_of(keys); });
    // The states below are stored as a list of two flags. A short list is filled with false, so a
    // lone true reads as true, false, and entries after the second are ignored.
    t.Add("use_states", &CustomBlock::use_states).Add("state_slider", &CustomBlock::state_slider);
    t.AddProperty<std::vector<bool>>(
        "states", [](const CustomBlock& b) { return std::vector<bool>{b.states[0], b.states[1]}; },
        [](CustomBlock& b, std::vector<bool> s) { b.states = {s.size() > 0 && s[0], s.size() > 1 && s[1]}; });
    t.Add("tag", &CustomBlock::tag).Add("objects", &CustomBlock::objects);
}

void CustomBlockInfo::Fields(engine::FieldTable<CustomBlockInfo>& t) {
    t.Add("block", &CustomBlockInfo::block).Add("weight", &CustomBlockInfo::weight);
    t.Add("state", &CustomBlockInfo::state).Add("random_state", &CustomBlockInfo::random_state);
}

void CustomBlockSet::Fields(engine::FieldTable<CustomBlockSet>& t) {
    t.Add("blocks", &CustomBlockSet::blocks).Add("seed", &CustomBlockSet::seed);
    t.Add("probability", &CustomBlockSet::probability);
}

// The weight has no range here. It feeds the running totals that ItemSet::init builds. An entry
// without a prefab can still be picked, and then instatiate_item logs an error and places nothing.
void ItemInfo::Fields(engine::FieldTable<ItemInfo>& t) {
    t.Add("prefab", &ItemInfo::prefab).Add("weight", &ItemInfo::weight);
}

// Lists the designer fields and leaves out run-time state such as white_zone, index and weights. A
// new designer field belongs both here and in ItemSet::clone, or the copy would fall back to its
// default.
void ItemSet::Fields(engine::FieldTable<ItemSet>& t) {
    t.Add("items", &ItemSet::items).Add("seed", &ItemSet::seed).Add("probability", &ItemSet::probability);
    // Distance is not limited here; generate_items refuses a rule whose distance is not above 0.
    t.Add("distance", &ItemSet::distance).Add("scatter", &ItemSet::scatter).Add("name", &ItemSet::name);
    t.Add("align_to_normal", &ItemSet::align_to_normal).Add("block_as_parent", &ItemSet::block_as_parent);
    t.Add("tags", &ItemSet::tags);
    // Each limit takes effect only while its own switch is on, so a max_x of 0 with the switch off
    // limits nothing.
    t.Add("max_x_constraint", &ItemSet::max_x_constraint).Add("max_x", &ItemSet::max_x);
    t.Add("min_x_constraint", &ItemSet::min_x_constraint).Add("min_x", &ItemSet::min_x);
    // The bounds are Vector3, but ItemSet reads just x and y; a z value is stored without effect
    // on the zones.
    t.Add("masking", &ItemSet::masking).Add("white_bounds", &ItemSet::white_bounds);
    t.Add("black_bounds", &ItemSet::black_bounds);
    // In each offset pair, x and y are the two ends of a blend: -1 and 3 with a draw of 0.25 give
    // 0.
    t.Add("do_offset", &ItemSet::do_offset).Add("offset_x", &ItemSet::offset_x);
    t.Add("offset_y", &ItemSet::offset_y).Add("offset_z", &ItemSet::offset_z);
    t.Add("do_scale", &ItemSet::do_scale).Add("scale", &ItemSet::scale);
    t.Add("do_rotation", &ItemSet::do_rotation).Add("rotation", &ItemSet::rotation);
}

// The rule is nested under one key, so its fields come from ItemSet's own table.
void ItemGenerator::Fields(engine::FieldTable<ItemGenerator>& t) { t.Add("itemset", &ItemGenerator::itemset); }

void MeshGenerator::Fields(engine::FieldTable<MeshGenerator>& t) {
    t.Add("mapping", &MeshGenerator::mapping).Add("name", &MeshGenerator::name).Add("type", &MeshGenerator::type);
    t.Add("material", &MeshGenerator::material).Add("collider_type", &MeshGenerator::collider_type);
    t.Add("collider_material", &MeshGenerator::collider_material);
    t.Add("tag", &MeshGenerator::tag).Add("layer", &MeshGenerator::layer);
    // The smallest tile size stays above 0, because a length cannot be cut into tiles of no size.
    t.Add("offset", &MeshGenerator::offset, kPlace).Add("tile_size", &MeshGenerator::tile_size, {.min = 1e-3, .max = 1e4});
    // Thickness cannot be negative, but the gap can, hence the two different ranges.
    t.Add("thickness", &MeshGenerator::thickness, kLength).Add("gap", &MeshGenerator::gap, kPlace);
}

void MeshStructure::Fields(engine::FieldTable<MeshStructure>& t) { t.Add("meshes", &MeshStructure::meshes); }

}  // namespace Hillforge2D

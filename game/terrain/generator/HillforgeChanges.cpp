// Changes that generation events make for the rest of a side: noise (blended in over blocks), mesh layers
// and item rules. They act on the side of the current index.
#include "game/terrain/generator/Hillforge.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/terrain/items/ItemGenerator.h"
#include "game/terrain/mesh/MeshStructure.h"
#include "game/terrain/noise/NoiseList.h"

namespace Hillforge2D {

namespace {
// A layer beyond the end counts as missing, which lets noises with different layer counts be
// blended.
std::shared_ptr<NoiseSample> sample_at(const Noise& noise, size_t j) {
    return j < noise.samples.size() ? noise.samples[j] : nullptr;
}
int32_t seed_of(const NoiseSample& s) { return s.seed ? s.seed->value : 0; }

// One blended layer at weight t; prev_sample is the same layer one step earlier, if any.
std::shared_ptr<NoiseSample> blend_sample(const NoiseSample* o, const NoiseSample* w, const NoiseSample* prev_sample,
                                          float t, float p) {
    // At least one of o and w must be set; blend_noise skips layers where both are null. A missing
    // side counts as amplitude 0 and borrows the other's length, so a layer fades in or out
    // without stretching.
    float a0 = o ? o->amplitude() : 0.0f;
    float a1 = w ? w->amplitude() : 0.0f;
    float l0 = o ? o->length() : w->length();
    float l1 = w && o ? w->length() : l0;
    float e = o ? o->offset : 0.0f;
    float smoothness = w ? w->smoothnes() : o->smoothnes();

    auto s = std::make_shared<NoiseSample>();
    // Amplitude 2 going to 6 is 3 at t = 0.25. Length moves the same way, while smoothness comes
    // from the new layer at once if there is one.
    s->set_amplitude(a0 + t * (a1 - a0));
    s->set_length(l0 + t * (l1 - l0));
    s->set_smoothnes(smoothness);
    if (!w) {
        s->offset = 0;
        // A layer that is fading out keeps its old seed, since there is no new one to take.
        s->seed->value = seed_of(*o);
        return s;
    }
    // From the second step on, the layer to join is the previous step's, so its length and offset
    // take the place of the old noise's.
    if (prev_sample) {
        l0 = prev_sample->length();
        l1 = s->length();
        e = prev_sample->offset;
    }
    // With p = 60, lengths 10 and then 20 and e = 0, the offset is 6 - 3 = 3, and 60 / 20 + 3
    // equals the earlier 60 / 10.
    s->offset = p / l0 + e - p / l1;  // keeps the layer's phase unchanged at p
    s->seed->value = seed_of(*w);
    return s;
}
}  // namespace

// Makes one intermediate noise per coming block, each joined to the one before. The result is
// empty when the strip has no end block or iterations is not positive.
std::vector<std::shared_ptr<Noise>> Hillforge::blend_noise(const Noise& old_noise, const Noise& new_noise,
                                                           int32_t iterations) const {
    std::vector<std::shared_ptr<Noise>> stack;
    Block* end = end_block(index_ >= 0);
    if (!end || iterations <= 0) return stack;
    float p = index_ >= 0 ? end->right_handle : end->left_handle;
    float step = index_ > 0 ? block_size : -block_size;
    size_t layers = std::max(old_noise.samples.size(), new_noise.samples.size());
    std::vector<std::shared_ptr<Noise>> in_order;
    const Noise* prev = nullptr;
    for (int32_t k = 1; k <= iterations; ++k) {
        // The joining point moves on by one block per step: at a positive index, a handle of 40
        // and a block_size of 20 give 60, 80, 100.
        p += step;
        // Four iterations give 0.25, 0.5, 0.75 and 1, so the last noise has the new amplitudes and
        // lengths in full.
        float t = static_cast<float>(k) / static_cast<float>(iterations);
        auto n = std::make_shared<Noise>();
        n->slope = new_noise.slope;
        n->slope_offset = new_noise.slope_offset;
        for (size_t j = 0; j < layers; ++j) {
            auto o = sample_at(old_noise, j);
            auto w = sample_at(new_noise, j);
            if (!o && !w) {
                // The null keeps later layers at their own index, by which sample_at finds them.
                n->samples.push_back(nullptr);
                continue;
            }
            auto before = prev ? sample_at(*prev, j) : nullptr;
            n->samples.push_back(blend_sample(o.get(), w.get(), before.get(), t, p));
        }
        in_order.push_back(n);
        // A plain pointer is enough, because in_order keeps the noise alive for the whole loop.
        prev = n.get();
    }
    stack.assign(in_order.rbegin(), in_order.rend());  // popping from the back yields k = 1 first
    return stack;
}

void Hillforge::schedule_noise(const Noise& new_noise, int32_t iterations) {
    bool right = index_ >= 0;
    Block* end = end_block(right);
    if (!end || !end->noise) return;
    // Replaces what was still pending on this side. Blending starts from the end block's noise, so
    // a change made halfway through another continues from the point reached. During on_generation
    // that end is the neighbour of the block being made, which can already take the first step.
    blended_noise[slot(right)] = blend_noise(*end->noise, new_noise, iterations);
}

void Hillforge::ReplaceNoise(const std::shared_ptr<NoiseList>& n, int32_t iterations) {
    if (iterations <= 0 || !n) return;
    Noise replacement(*n);
    // Seeded with the master seed like the root noise, so the replacement is repeatable.
    replacement.init(master_seed.value);
    schedule_noise(replacement, iterations);
}

void Hillforge::modify_noise(std::span<const SampleModifyData> data, float slope, int32_t iterations, bool add,
                             const char* error) {
    if (iterations <= 0) return;
    bool right = index_ >= 0;
    Block* end = end_block(right);
    if (!end || !end->noise) return;
    const Noise& old_noise = *end->noise;
    // Blocks share their noise by pointer, so the edits go to a clone and existing blocks keep
    // theirs.
    Noise changed = old_noise.clone();
    changed.slope_offset = Noise::calculate_slope_offset(end->get_handle(right), old_noise.slope, old_noise.slope_offset);
    // An old slope of 0.5 and an argument of 0.25 give 0.75 when adding and 0.25 when assigning.
    // The samples below follow the same rule.
    changed.slope = add ? old_noise.slope + slope : slope;
    for (const SampleModifyData& d : data) {
        // The negative test comes first, because the cast would turn a negative index into a huge
        // one. A bad entry is logged and skipped, and the others still apply.
        if (d.index < 0 || static_cast<size_t>(d.index) >= changed.samples.size() || !changed.samples[d.index]) {
            engine::Log::Error("{}", error);
            continue;
        }
        NoiseSample& s = *changed.samples[d.index];
        s.set_amplitude(add ? s.amplitude() + d.amplitude : d.amplitude);
        s.set_length(add ? s.length() + d.length : d.length);
        s.set_smoothnes(add ? s.smoothnes() + d.smoothnes : d.smoothnes);
    }
    schedule_noise(changed, iterations);
}

void Hillforge::ModifyNoiseAssignment(std::span<const SampleModifyData> data, float slope, int32_t iterations) {
    modify_noise(data, slope, iterations, false, "unacceptable sample index in 'modify noise' action");
}

void Hillforge::ModifyNoiseSampleAdd(std::span<const SampleModifyData> data, float slope, int32_t iterations) {
    modify_noise(data, slope, iterations, true, "unacceptable sample index in 'modify noise sample' action");
}

void Hillforge::ReplaceMeshSetup(const MeshStructure& n) {
    auto& side_meshes = meshes[slot(index_ >= 0)];
    side_meshes.clear();
    // Clones let ReplaceMeshMaterial change this side later without touching the source structure
    // or the other side. Blocks already built keep their meshes.
    for (const MeshGenerator& g : n.meshes) side_meshes.push_back(g.clone());
}

void Hillforge::ReplaceMeshMaterial(const std::shared_ptr<engine::Material>& mesh_material, std::string_view mesh_name) {
    for (MeshGenerator& g : meshes[slot(index_ >= 0)])
        if (g.name == mesh_name) g.material = mesh_material;
}

void Hillforge::AddItem(const ItemSet& item) {
    auto rule = std::make_shared<ItemSet>(item.clone());
    // The rule starts at the current index, where StartGeneration passes 1 or -1, because it joins
    // a strip that has already grown.
    rule->init(master_seed.value, index_);
    items[slot(index_ >= 0)].push_back(std::move(rule));
}

void Hillforge::ReplaceItems(const std::vector<std::shared_ptr<ItemGenerator>>& it) {
    items[slot(index_ >= 0)].clear();
    for (const auto& generator : it) {
        if (generator) AddItem(generator->itemset);
        else engine::Log::Warning("item is null in hillforge items");
    }
}

void Hillforge::RemoveItem(std::string_view item_name) {
    auto& rules = items[slot(index_ >= 0)];
    // Wasted rules still sit in the list under their name, so they are passed over, and just the
    // first live match is removed.
    auto found = std::find_if(rules.begin(), rules.end(),
                              [&](const auto& rule) { return !rule->wasted() && rule->name == item_name; });
    if (found == rules.end()) return;
    if (gen_phase) (*found)->prepare_to_remove();  // the block being made may still be walking the list
    else rules.erase(found);
}

// Hands out the shared rule itself, not a copy, so changes made through it affect that side's
// later blocks. Null means no live rule has the name.
std::shared_ptr<ItemSet> Hillforge::GetItemRule(std::string_view rule_name, bool right) const {
    for (const auto& rule : items[slot(right)])
        if (!rule->wasted() && rule->name == rule_name) return rule;
    return nullptr;
}

}  // namespace Hillforge2D

/*
 * Carries out the actions by handing their settings to the terrain, which makes the actual change.
 * Where a setting is required, is_set reports its absence and the action returns before touching
 * the terrain.
 */
#include "game/terrain/events/Actions.h"

#include "engine/core/Log.h"
#include "game/terrain/generator/Hillforge.h"
#include "game/terrain/items/ItemGenerator.h"
#include "game/terrain/noise/NoiseSample.h"

namespace Hillforge2D {

namespace {
// A missing setting is the designer's fault: say which action, and do nothing more.
bool is_set(bool present, const char* what, const std::string& action_name) {
    // The caller's text brings its own verb: a missing item reads "item is not set in 'add item'
    // action".
    if (!present) engine::Log::Error("{} not set in '{}' action", what, action_name);
    return present;
}
}  // namespace

void InsertBlockAction::Action(Hillforge& terrain) {
    if (!is_set(block != nullptr, "cusotm block is", name)) return;
    int32_t index = terrain.index();
    // The slider is written into the shared shape before the insert, so other holders of the shape
    // see it too. A random state depends on the block index and the master seed, so the same pair
    // repeats the same bend.
    block->state_slider =
        random_state
            ? NoiseSample::normalized_value(static_cast<float>(index), TerrainMath::wrap_add(terrain.master_seed.value, 1))
            : state;
    terrain.InsertCustomBlock(block);
}

void InsertRandomBlockAction::Action(Hillforge& terrain) {
    if (!is_set(!blocks.blocks.empty(), "cusotm blocks are", name)) return;
    terrain.InsertRandomBlock(blocks);
}

void AddItemAction::Action(Hillforge& terrain) {
    if (!is_set(item != nullptr, "item is", name)) return;
    terrain.AddItem(item->itemset);
}

void RemoveItemAction::Action(Hillforge& terrain) {
    if (!is_set(item != nullptr, "item is", name)) return;
    // The rule to remove is selected by name; the item object itself is not passed.
    terrain.RemoveItem(item->itemset.name);
}

void ReplaceItemsAction::Action(Hillforge& terrain) { terrain.ReplaceItems(items); }

void ChangeNoiseAction::Action(Hillforge& terrain) {
    if (!is_set(noise != nullptr, "noise is", name)) return;
    terrain.ReplaceNoise(noise, iterations);
}

void ModifyNoiseSampleAction::Action(Hillforge& terrain) { terrain.ModifyNoiseSampleAdd(data, slope, iterations); }

void ModifyNoiseSampleAction::add_sample_data() {
    SampleModifyData entry;
    // The index is the entry count before the append, whatever indexes the entries hold: a list
    // holding 0 and 5 gets 2 next.
    entry.index = static_cast<int32_t>(data.size());
    data.push_back(entry);
}

void ModifyNoiseSampleApplyAction::Action(Hillforge& terrain) {
    terrain.ModifyNoiseAssignment(data, slope, iterations);
}

void ModifyNoiseSampleApplyAction::add_sample_data() {
    SampleModifyData entry;
    entry.index = static_cast<int32_t>(data.size());
    // Entries appended here start with smoothnes 1, those of the additive action with 0.
    entry.smoothnes = 1;
    data.push_back(entry);
}

void ReplaceMeshMaterialAction::Action(Hillforge& terrain) {
    is_set(material != nullptr, "material is", name);  // still applied: the layers lose their material
    terrain.ReplaceMeshMaterial(material, mesh_name);
}

void ChangeMeshStructureAction::Action(Hillforge& terrain) {
    // The check has to come first, as the pointer is dereferenced below.
    if (!is_set(mesh_setup != nullptr, "mesh setup is", name)) return;
    terrain.ReplaceMeshSetup(*mesh_setup);
}

}  // namespace Hillforge2D

// Field tables of the generation events, their actions' stored form, and the terrain component.
#include "engine/assets/AssetFields.h"
#include "engine/render/Material.h"
#include "game/terrain/events/IndexEvent.h"
#include "game/terrain/generator/Hillforge.h"
#include "game/terrain/items/ItemGenerator.h"
#include "game/terrain/json/TerrainCodecs.h"
#include "game/terrain/mesh/MeshStructure.h"
#include "game/terrain/noise/NoiseList.h"

namespace Hillforge2D {

// The action tables below pull this name in through Inherit, directly or by way of another action,
// so a field added here reaches them all.
void EventAction::Fields(engine::FieldTable<EventAction>& t) { t.Add("name", &EventAction::name); }

void SampleModifyData::Fields(engine::FieldTable<SampleModifyData>& t) {
    // The quoted names are the keys in stored documents. Renaming a member is harmless to them,
    // but changing a key, even the spelling of "smoothnes", stops older documents from matching.
    t.Add("index", &SampleModifyData::index).Add("amplitude", &SampleModifyData::amplitude);
    t.Add("length", &SampleModifyData::length).Add("smoothnes", &SampleModifyData::smoothnes);
}

// Inherit comes first in the chain and returns the table, so the base's name is listed ahead of
// the action's own fields.
void InsertBlockAction::Fields(engine::FieldTable<InsertBlockAction>& t) {
    t.Inherit<EventAction>().Add("block", &InsertBlockAction::block).Add("state", &InsertBlockAction::state);
    t.Add("random_state", &InsertBlockAction::random_state);
}

void InsertRandomBlockAction::Fields(engine::FieldTable<InsertRandomBlockAction>& t) {
    t.Inherit<EventAction>().Add("blocks", &InsertRandomBlockAction::blocks);
}

void AddItemAction::Fields(engine::FieldTable<AddItemAction>& t) {
    t.Inherit<EventAction>().Add("item", &AddItemAction::item);
}

// Uses the same "item" key as AddItemAction; the two are told apart by the key that holds them in
// ActionSerializationData.
void RemoveItemAction::Fields(engine::FieldTable<RemoveItemAction>& t) {
    t.Inherit<EventAction>().Add("item", &RemoveItemAction::item);
}

void ReplaceItemsAction::Fields(engine::FieldTable<ReplaceItemsAction>& t) {
    t.Inherit<EventAction>().Add("items", &ReplaceItemsAction::items);
}

void ChangeNoiseAction::Fields(engine::FieldTable<ChangeNoiseAction>& t) {
    t.Inherit<EventAction>().Add("noise", &ChangeNoiseAction::noise).Add("iterations", &ChangeNoiseAction::iterations);
}

// ModifyNoiseSampleApplyAction inherits this table, so a field added here appears in its stored
// form as well.
void ModifyNoiseSampleAction::Fields(engine::FieldTable<ModifyNoiseSampleAction>& t) {
    t.Inherit<EventAction>().Add("data", &ModifyNoiseSampleAction::data).Add("slope", &ModifyNoiseSampleAction::slope);
    t.Add("iterations", &ModifyNoiseSampleAction::iterations);
}

// Adds no field of its own. Its layout equals that of ModifyNoiseSampleAction, which is why the
// stored data needs separate keys for adding and applying.
void ModifyNoiseSampleApplyAction::Fields(engine::FieldTable<ModifyNoiseSampleApplyAction>& t) {
    t.Inherit<ModifyNoiseSampleAction>();
}

void ReplaceMeshMaterialAction::Fields(engine::FieldTable<ReplaceMeshMaterialAction>& t) {
    t.Inherit<EventAction>().Add("material", &ReplaceMeshMaterialAction::material);
    t.Add("mesh_name", &ReplaceMeshMaterialAction::mesh_name);
}

void ChangeMeshStructureAction::Fields(engine::FieldTable<ChangeMeshStructureAction>& t) {
    t.Inherit<EventAction>().Add("mesh_setup", &ChangeMeshStructureAction::mesh_setup);
}

// Each kind of action has its own key, so the key alone tells which type to build when reading. A
// new kind needs a key here as well as support in prepare_to_serialization and get_data, or it
// would be lost between writing and reading.
void ActionSerializationData::Fields(engine::FieldTable<ActionSerializationData>& t) {
    using A = ActionSerializationData;
    t.Add("insert_block", &A::insert_block).Add("random_block", &A::random_block).Add("add_item", &A::add_item);
    t.Add("remove_item", &A::remove_item).Add("replace_noise", &A::replace_noise);
    t.Add("change_meshes", &A::change_meshes).Add("replace_mesh_material", &A::replace_mesh_material);
    t.Add("noise_sample_add", &A::noise_sample_add).Add("noise_sample_apply", &A::noise_sample_apply);
    t.Add("replace_items", &A::replace_items);
}

// The plain settings map straight to members; the actions take the detour through
// serialization_data below.
void IndexEvent::Fields(engine::FieldTable<IndexEvent>& t) {
    t.Add("fold", &IndexEvent::fold).Add("type", &IndexEvent::type).Add("start", &IndexEvent::start);
    t.Add("end", &IndexEvent::end).Add("step", &IndexEvent::step).Add("probability", &IndexEvent::probability);
    t.Add("seed", &IndexEvent::seed).Add("name", &IndexEvent::name);
    // The stored form is made from the live actions when written, and the live actions from it when read.
    t.AddProperty<ActionSerializationData>(
        "serialization_data",
        [](const IndexEvent& e) {
            // The event is const while being written, so the stored form is refreshed on a copy
            // and the event's own serialization_data stays as it was.
            ActionSerializationData stored = e.serialization_data;
            stored.prepare_to_serialization(&e.actions);
            return stored;
        },
        [](IndexEvent& e, ActionSerializationData stored) {
            e.serialization_data = std::move(stored);
            // Must follow the assignment above, since get_data builds the actions from the data
            // just stored. The event's previous actions are replaced, not merged.
            e.actions = e.serialization_data.get_data();
        });
}

void Hillforge::Fields(engine::FieldTable<Hillforge>& t) {
    // Documents get the editor's validation: a seed that follows no master is fixed, and sizes that would
    // leave nothing to build are raised.
    t.AddProperty<Seed>("master_seed", [](const Hillforge& h) { return h.master_seed; },
                        [](Hillforge& h, Seed s) {
                            // Only the type changes: a seed read as master with value 7 becomes
                            // constant with value 7. These setters act on values coming through
                            // the table; code that assigns the members directly gets no such
                            // correction.
                            if (s.type == Seed::Type::master) s.type = Seed::Type::constant;
                            h.master_seed = s;
                        });
    // Values of 1 or less, negatives included, become 2, while 3 stays 3.
    t.AddProperty<int32_t>("blocks_total", [](const Hillforge& h) { return h.blocks_total; },
                           [](Hillforge& h, int32_t v) { h.blocks_total = v <= 1 ? 2 : v; });
    // Zero and negative counts become 1.
    t.AddProperty<int32_t>("segments", [](const Hillforge& h) { return h.segments; },
                           [](Hillforge& h, int32_t v) { h.segments = v <= 0 ? 1 : v; });
    // The comparison is written so that NaN also falls back to 0.1; 0.05 becomes 0.1 and 0.5 is
    // kept.
    t.AddProperty<float>("block_size", [](const Hillforge& h) { return h.block_size; },
                         [](Hillforge& h, float v) { h.block_size = v >= 0.1f ? v : 0.1f; });
    // From here on the fields are bound directly, with no correction in this table.
    t.Add("agent", &Hillforge::agent).Add("noise_list", &Hillforge::noise_list).Add("sleep_limit", &Hillforge::sleep_limit);
    t.Add("mesh_structure", &Hillforge::mesh_structure).Add("actions", &Hillforge::actions);
    t.Add("item_generators", &Hillforge::item_generators);
}

}  // namespace Hillforge2D

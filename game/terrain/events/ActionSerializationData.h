#pragma once
// The stored form of an event's actions: one typed list per kind, since a document holds no list of mixed
// types. Loading regroups the actions by kind in this fixed order.
#include <memory>
#include <vector>

#include "game/terrain/events/Actions.h"

namespace Hillforge2D {

struct ActionSerializationData {
    std::vector<InsertBlockAction> insert_block;
    std::vector<InsertRandomBlockAction> random_block;
    std::vector<AddItemAction> add_item;
    std::vector<RemoveItemAction> remove_item;
    std::vector<ChangeNoiseAction> replace_noise;
    std::vector<ChangeMeshStructureAction> change_meshes;
    std::vector<ReplaceMeshMaterialAction> replace_mesh_material;
    std::vector<ModifyNoiseSampleAction> noise_sample_add;
    std::vector<ModifyNoiseSampleApplyAction> noise_sample_apply;
    std::vector<ReplaceItemsAction> replace_items;

    using Actions = std::vector<std::shared_ptr<EventAction>>;

    static void Fields(engine::FieldTable<ActionSerializationData>& t);

    // Sorts the actions into the lists (none: nothing changes). Missing or unlisted kinds are logged and
    // dropped.
    void prepare_to_serialization(const Actions* actions);
    // All stored actions, kind by kind in field order, each kind in its stored order.
    Actions get_data() const;
};

}  // namespace Hillforge2D

/*
 * Converts between a mixed list of action pointers and typed lists of action values.
 * prepare_to_serialization empties the lists and copies each known action into the one for its
 * kind; get_data makes new shared objects from them. The copies are shallow, so shapes, materials
 * and other resources held by shared pointer stay shared.
 */
#include "game/terrain/events/ActionSerializationData.h"

#include "engine/core/Log.h"

namespace Hillforge2D {

namespace {
// Appends a copy when the action is of kind A; answers whether it was.
template <class A>
bool file_as(const EventAction& action, std::vector<A>& list) {
    // The cast also accepts classes derived from A, and the copy below would then lose their
    // derived part.
    const A* typed = dynamic_cast<const A*>(&action);
    if (!typed) return false;
    list.push_back(*typed);
    return true;
}

template <class A>
void append_all(const std::vector<A>& list, ActionSerializationData::Actions& out) {
    for (const A& action : list) out.push_back(std::make_shared<A>(action));
}
}  // namespace

void ActionSerializationData::prepare_to_serialization(const Actions* actions) {
    if (!actions) return;
    *this = ActionSerializationData{};
    // The chain of tests stops at the first match, so an action lands in one list at most; a null
    // entry counts as not filed.
    for (const auto& action : *actions) {
        // The assignment action derives from the addition one, so it is tested first.
        bool filed = action && (file_as(*action, insert_block) || file_as(*action, random_block) ||
                                file_as(*action, add_item) || file_as(*action, remove_item) ||
                                file_as(*action, replace_noise) || file_as(*action, change_meshes) ||
                                file_as(*action, replace_mesh_material) || file_as(*action, noise_sample_apply) ||
                                file_as(*action, noise_sample_add) || file_as(*action, replace_items));
        if (!filed) engine::Log::Error("action type is missing in 'custom action serialization'");
    }
}

ActionSerializationData::Actions ActionSerializationData::get_data() const {
    // The order between kinds is not restored: remove, insert, remove comes back as insert,
    // remove, remove.
    Actions out;
    append_all(insert_block, out);
    append_all(random_block, out);
    append_all(add_item, out);
    append_all(remove_item, out);
    append_all(replace_noise, out);
    append_all(change_meshes, out);
    append_all(replace_mesh_material, out);
    append_all(noise_sample_add, out);
    append_all(noise_sample_apply, out);
    append_all(replace_items, out);
    return out;
}

}  // namespace Hillforge2D

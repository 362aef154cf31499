/*
 * Turns action names and kinds into new action objects. all_actions lists the table's names with
 * spaces, CreateAction by name changes spaces back to underscores and finds the kind, and
 * CreateAction by kind builds the object. A new kind needs an enumerator, a table row and a switch
 * case to work in all three.
 */
#include "game/terrain/events/EventAction.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/terrain/events/Actions.h"

namespace Hillforge2D {

namespace {
// Rows follow the enum's order, so a label's position in all_actions equals its Type value. The
// spelling is the lookup key and must match exactly. The size is fixed at 11: dropping a row
// without lowering it would leave an empty name in the menu.
constexpr std::array<std::pair<EventAction::Type, std::string_view>, 11> kinds{{
    {EventAction::Type::add_action, "add_action"},
    {EventAction::Type::insert_block, "insert_block"},
    {EventAction::Type::insert_random_block, "insert_random_block"},
    {EventAction::Type::add_item, "add_item"},
    {EventAction::Type::remove_item, "remove_item"},
    {EventAction::Type::replace_item_list, "replace_item_list"},
    {EventAction::Type::replace_noise, "replace_noise"},
    {EventAction::Type::modify_noise_add, "modify_noise_add"},
    {EventAction::Type::modify_noise_assign, "modify_noise_assign"},
    {EventAction::Type::reaplce_mesh_material, "reaplce_mesh_material"},
    {EventAction::Type::replace_mesh_setup, "replace_mesh_setup"},
}};
}  // namespace

// Empty rather than pure, so a subclass without an override can still be created and run, with no
// effect.
void EventAction::Action(Hillforge&) {}

std::shared_ptr<EventAction> EventAction::CreateAction(Type action_type) {
    switch (action_type) {
        case Type::insert_block: return std::make_shared<InsertBlockAction>();
        case Type::insert_random_block: return std::make_shared<InsertRandomBlockAction>();
        case Type::add_item: return std::make_shared<AddItemAction>();
        case Type::remove_item: return std::make_shared<RemoveItemAction>();
        case Type::replace_item_list: return std::make_shared<ReplaceItemsAction>();
        case Type::replace_noise: return std::make_shared<ChangeNoiseAction>();
        case Type::modify_noise_add: return std::make_shared<ModifyNoiseSampleAction>();
        case Type::modify_noise_assign: return std::make_shared<ModifyNoiseSampleApplyAction>();
        case Type::reaplce_mesh_material: return std::make_shared<ReplaceMeshMaterialAction>();
        case Type::replace_mesh_setup: return std::make_shared<ChangeMeshStructureAction>();
        case Type::add_action: break;
    }
    // Reached by add_action and by numbers outside the enum.
    return nullptr;
}

std::shared_ptr<EventAction> EventAction::CreateAction(std::string_view action_name) {
    std::string key(action_name);
    std::replace(key.begin(), key.end(), ' ', '_');
    // For example, "insert block" becomes "insert_block" and matches the second row; "add action"
    // matches too, but its kind creates nothing.
    for (const auto& [type, name] : kinds)
        if (name == key) return CreateAction(type);
    return nullptr;
}

std::vector<std::string> EventAction::all_actions() {
    std::vector<std::string> names;
    for (const auto& [type, name] : kinds) {
        std::string label(name);
        std::replace(label.begin(), label.end(), '_', ' ');
        names.push_back(std::move(label));
    }
    return names;
}

}  // namespace Hillforge2D

#pragma once
// Base of the generation actions an index event runs, and the factory the designer's menu uses.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T> class FieldTable;
}

namespace Hillforge2D {

class Hillforge;

class EventAction {
public:
    // The kinds of action; the names, with underscores read as spaces, form the menu.
    enum class Type : int32_t {
        add_action = 0,  // the menu heading: creates nothing
        insert_block = 1,
        insert_random_block = 2,
        add_item = 3,
        remove_item = 4,
        replace_item_list = 5,
        replace_noise = 6,
        modify_noise_add = 7,
        modify_noise_assign = 8,
        reaplce_mesh_material = 9,
        replace_mesh_setup = 10,
    };

    std::string name;

    EventAction() = default;
    explicit EventAction(std::string label) : name(std::move(label)) {}
    EventAction(const EventAction&) = default;
    EventAction& operator=(const EventAction&) = default;
    virtual ~EventAction() = default;

    // Applies the action to the terrain, whose current index is the block being built.
    virtual void Action(Hillforge& terrain);

    static void Fields(engine::FieldTable<EventAction>& t);

    // A new action of that kind with its defaults; none for add_action and unknown kinds.
    static std::shared_ptr<EventAction> CreateAction(Type action_type);
    // The kind named with spaces or underscores ("insert block"), exact spelling otherwise.
    static std::shared_ptr<EventAction> CreateAction(std::string_view action_name);
    static std::vector<std::string> all_actions();
};

}  // namespace Hillforge2D

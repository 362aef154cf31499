/*
 * Tests how a mixed list of event actions is split by kind for storage and joined again, and how
 * the factory makes actions from a type or a menu string. prepare_to_serialization spreads the
 * caller's list over the separate lists of ActionSerializationData, and get_data strings those
 * lists together in a fixed order. The order between kinds is therefore lost on a round trip,
 * while the order inside one kind survives. The event test takes the same path through JSON text,
 * so its positions after reading differ from those it wrote.
 */
#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "game/terrain/events/ActionSerializationData.h"
#include "game/terrain/events/IndexEvent.h"
#include "game/terrain/json/TerrainCodecs.h"

namespace {

using namespace Hillforge2D;

std::vector<std::string> names(const std::vector<std::shared_ptr<EventAction>>& actions) {
    std::vector<std::string> out;
    for (const auto& a : actions) out.push_back(a ? a->name : "<none>");
    return out;
}

// The type must be one the factory can build: it returns null for others, such as add_action, and
// the name is assigned without a check.
std::shared_ptr<EventAction> make(EventAction::Type type, std::string name) {
    auto action = EventAction::CreateAction(type);
    action->name = std::move(name);
    return action;
}

TEST(ActionStorage, LoadingRegroupsByKindInTheFixedOrder) {
    using T = EventAction::Type;
    struct Case {
        std::vector<std::pair<T, std::string>> given;
        std::vector<std::string> reloaded;
    };
    // The second case lists ten kinds in exactly the reverse of the storage order, so each of them
    // has to move. The third shows that two actions of one kind keep their relative order: a1, i1,
    // a2, i2 becomes i1, i2, a1, a2.
    for (const Case& c : {
             Case{{{T::add_item, "add"}, {T::insert_block, "insert"}, {T::replace_noise, "noise"}},
                  {"insert", "add", "noise"}},
             Case{{{T::replace_item_list, "items"}, {T::modify_noise_assign, "assign"}, {T::modify_noise_add, "add"},
                   {T::reaplce_mesh_material, "material"}, {T::replace_mesh_setup, "setup"}, {T::replace_noise, "noise"},
                   {T::remove_item, "remove"}, {T::add_item, "add item"}, {T::insert_random_block, "random"},
                   {T::insert_block, "insert"}},
                  {"insert", "random", "add item", "remove", "noise", "setup", "material", "add", "assign", "items"}},
             Case{{{T::add_item, "a1"}, {T::insert_block, "i1"}, {T::add_item, "a2"}, {T::insert_block, "i2"}},
                  {"i1", "i2", "a1", "a2"}},
         }) {
        std::vector<std::shared_ptr<EventAction>> actions;
        for (const auto& [type, name] : c.given) actions.push_back(make(type, name));
        ActionSerializationData stored;
        stored.prepare_to_serialization(&actions);
        EXPECT_EQ(names(stored.get_data()), c.reloaded);
    }
}

TEST(ActionStorage, AssignmentLandsInItsOwnListAndUnstorableActionsAreDropped) {
    engine::LogCapture log;
    // Only the first entry has a list to go to. The null, the plain base action and the mesh
    // values action are each dropped with an error, which gives the three errors counted below.
    std::vector<std::shared_ptr<EventAction>> actions{make(EventAction::Type::modify_noise_assign, "assign"), nullptr,
                                                      std::make_shared<EventAction>("bare"),
                                                      std::make_shared<ModyfyMeshValues>()};
    ActionSerializationData stored;
    stored.insert_block.emplace_back();  // cleared by the next preparation
    stored.prepare_to_serialization(&actions);
    // The two noise kinds have lists of their own; an assignment filed among the additions would
    // come back as the wrong kind.
    EXPECT_EQ(stored.noise_sample_apply.size(), 1u);
    EXPECT_TRUE(stored.noise_sample_add.empty());
    EXPECT_TRUE(stored.insert_block.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("action type is missing in 'custom action serialization'"));
    // A null pointer is not the same as an empty list: it leaves the lists from the previous call
    // in place.
    stored.prepare_to_serialization(nullptr);
    EXPECT_EQ(stored.noise_sample_apply.size(), 1u) << "no list: nothing changes";
    ASSERT_EQ(stored.get_data().size(), 1u);
    EXPECT_NE(dynamic_cast<ModifyNoiseSampleApplyAction*>(stored.get_data()[0].get()), nullptr);
}

TEST(ActionStorage, AnEventReadsBackRegroupedWithItsFields) {
    IndexEvent e;
    e.type = IndexEvent::EType::range;
    // A descending range, so the sign of the step has to survive the text as well.
    e.start = 10;
    e.end = 2;
    e.step = -2;
    e.probability = 0.25f;
    e.name = "dunes";
    auto noise = std::make_shared<ChangeNoiseAction>();
    // Differs from the factory's default of 3, so a field lost on the way cannot pass unnoticed.
    noise->iterations = 5;
    auto add = std::make_shared<ModifyNoiseSampleAction>();
    add->data = {{1, 0.5f, 2, 0}};
    add->slope = 0.1f;
    // Given as noise, addition, insert. Storage puts insert first, so the noise action is read
    // back at position 1 and the addition at position 2.
    e.actions = {noise, add, std::make_shared<InsertBlockAction>()};

    std::string text = engine::ToJson(e);
    IndexEvent back;
    ASSERT_TRUE(engine::FromJson(text, back, "event"));
    EXPECT_EQ(back.type, IndexEvent::EType::range);
    EXPECT_EQ(back.end, 2);
    EXPECT_EQ(back.step, -2);
    EXPECT_FLOAT_EQ(back.probability, 0.25f);
    EXPECT_EQ(back.name, "dunes");
    EXPECT_EQ(names(back.actions), (std::vector<std::string>{"insert block", "replace noise", "modify noise (addition)"}));
    auto* change = dynamic_cast<ChangeNoiseAction*>(back.actions[1].get());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->iterations, 5);
    auto* modify = dynamic_cast<ModifyNoiseSampleAction*>(back.actions[2].get());
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(modify->data[0].index, 1);
    EXPECT_FLOAT_EQ(modify->data[0].length, 2);
    EXPECT_FLOAT_EQ(modify->slope, 0.1f);
}

TEST(ActionFactory, KindsByTypeAndByMenuName) {
    std::vector<std::string> menu = EventAction::all_actions();
    // The ten names created further down plus the leading "add action", whose type yields no
    // action.
    ASSERT_EQ(menu.size(), 11u);
    EXPECT_EQ(menu.front(), "add action");
    EXPECT_EQ(menu[9], "reaplce mesh material");
    EXPECT_EQ(menu.back(), "replace mesh setup");
    EXPECT_EQ(EventAction::CreateAction(EventAction::Type::add_action), nullptr);
    EXPECT_EQ(EventAction::CreateAction(EventAction::Type(42)), nullptr);
    EXPECT_EQ(EventAction::CreateAction("no such action"), nullptr);
    EXPECT_EQ(EventAction::CreateAction("Insert Block"), nullptr) << "exact spelling";
    // The menu name is the lookup key and the default name is what the new action carries. They
    // differ for four kinds, so neither can stand in for the other.
    struct Case {
        std::string menu_name;
        std::string default_name;
    };
    for (const Case& c : {Case{"insert block", "insert block"}, Case{"insert_random_block", "insert random block"},
                          Case{"add item", "add item"}, Case{"remove item", "remove item"},
                          Case{"replace item list", "replace item list"}, Case{"replace noise", "replace noise"},
                          Case{"modify noise add", "modify noise (addition)"},
                          Case{"modify noise assign", "modify noise (assign)"},
                          Case{"reaplce mesh material", "replace mesh material"},
                          Case{"replace mesh setup", "replace mesh setup"}}) {
        auto action = EventAction::CreateAction(c.menu_name);
        // Stops here on an unknown name, because the next line reads through the pointer.
        ASSERT_NE(action, nullptr) << c.menu_name;
        EXPECT_EQ(action->name, c.default_name);
    }
    auto change = std::dynamic_pointer_cast<ChangeNoiseAction>(EventAction::CreateAction("replace noise"));
    EXPECT_EQ(change->iterations, 3);
}

TEST(ActionFactory, ModifyActionsAddSampleEntriesByIndex) {
    ModifyNoiseSampleAction add;
    ModifyNoiseSampleApplyAction assign;
    ASSERT_EQ(add.data.size(), 1u);
    EXPECT_EQ(add.iterations, 1);
    add.add_sample_data();
    assign.add_sample_data();
    // The action starts with one entry, so the added one sits at position 1 and takes that
    // position as its index.
    EXPECT_EQ(add.data[1].index, 1);
    EXPECT_FLOAT_EQ(add.data[1].smoothnes, 0);
    EXPECT_EQ(assign.data[1].index, 1);
    // An assigning entry starts with smoothnes 1, where an adding one starts with 0.
    EXPECT_FLOAT_EQ(assign.data[1].smoothnes, 1);
}

}  // namespace

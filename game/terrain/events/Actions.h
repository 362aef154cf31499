/*
 * Declares EventAction subclasses that hold public settings and, except for the last, an Action
 * override that passes them to the terrain. EventAction::CreateAction makes the overriding kinds
 * with the defaults given here, and ActionSerializationData copies them by value into typed lists,
 * so they must stay default-constructible and copyable. Resources are held by shared pointer, so a
 * copied action refers to the same shape, noise or material as its source.
 */
#pragma once
// The generation actions: insert a custom block, change the noise, swap or retexture the mesh layers,
// and add, remove or replace item rules. Each acts on the side of the terrain's current index.
#include <memory>
#include <string>
#include <vector>

#include "game/terrain/blocks/CustomBlockSet.h"
#include "game/terrain/events/EventAction.h"

namespace engine {
class Material;
}

namespace Hillforge2D {

// Incomplete types are enough here because they appear only behind shared pointers; code that
// reads members, such as item->itemset, needs the full definition.
struct ItemGenerator;
struct MeshStructure;
struct NoiseList;

struct SampleModifyData {
    int32_t index = 0;
    float amplitude = 0;
    float length = 0;
    float smoothnes = 0;
    static void Fields(engine::FieldTable<SampleModifyData>& t);
};

class InsertBlockAction : public EventAction {
public:
    InsertBlockAction() : EventAction("insert block") {}
    // Required: without a shape the action logs an error and inserts nothing.
    std::shared_ptr<CustomBlock> block;
    // Read only when random_state is false; otherwise the bend is drawn from the block index.
    float state = 0;
    bool random_state = true;
    void Action(Hillforge& terrain) override;
    static void Fields(engine::FieldTable<InsertBlockAction>& t);
};

class InsertRandomBlockAction : public EventAction {
public:
    InsertRandomBlockAction() : EventAction("insert random block") {}
    // Held by value, yet a copy of the action shares the seed object and the shapes with its
    // source.
    CustomBlockSet blocks;
    void Action(Hillforge& terrain) override;
    static void Fields(engine::FieldTable<InsertRandomBlockAction>& t);
};

class AddItemAction : public EventAction {
public:
    AddItemAction() : EventAction("add item") {}
    // Required; its itemset is what goes to the terrain.
    std::shared_ptr<ItemGenerator> item;
    void Action(Hillforge& terrain) override;
    static void Fields(engine::FieldTable<AddItemAction>& t);
};

class RemoveItemAction : public EventAction {
public:
    RemoveItemAction() : EventAction("remove item") {}
    std::shared_ptr<ItemGenerator> item;  // its rule's name selects the rule to remove
    void Action(Hillforge& terrain) override;
    static void Fields(engine::FieldTable<RemoveItemAction>& t);
};

class ReplaceItemsAction : public EventAction {
public:
    ReplaceItemsAction() : EventAction("replace item list") {}
    std::vector<std::shared_ptr<ItemGenerator>> items;  // empty: the side's rules are cleared
    void Action(Hillforge& terrain) override;
    static void Fields(engine::FieldTable<ReplaceItemsAction>& t);
};

class ChangeNoiseAction : public EventAction {
public:
    ChangeNoiseAction() : EventAction("replace noise") {}
    // Required: without it the action logs an error and requests no change of noise.
    std::shared_ptr<NoiseList> noise;
    int32_t iterations = 3;
    void Action(Hillforge& terrain) override;
    static void Fields(engine::FieldTable<ChangeNoiseAction>& t);
};

class ModifyNoiseSampleAction : public EventAction {
public:
    ModifyNoiseSampleAction() : ModifyNoiseSampleAction("modify noise (addition)") {}
    // Starts with one entry for index 0, so the first add_sample_data appends index 1.
    std::vector<SampleModifyData> data{SampleModifyData{}};
    float slope = 0;
    int32_t iterations = 1;
    void Action(Hillforge& terrain) override;
    // Appends an entry for the next sample index.
    virtual void add_sample_data();
    static void Fields(engine::FieldTable<ModifyNoiseSampleAction>& t);

protected:
    // Lets the derived action pass its own label while it inherits the defaults of data, slope and
    // iterations.
    explicit ModifyNoiseSampleAction(std::string label) : EventAction(std::move(label)) {}
};

// Takes the same settings as the additive action but calls the terrain's assignment instead. As a
// subclass it also passes a dynamic_cast to the additive kind, which matters wherever kinds are
// told apart.
class ModifyNoiseSampleApplyAction : public ModifyNoiseSampleAction {
public:
    ModifyNoiseSampleApplyAction() : ModifyNoiseSampleAction("modify noise (assign)") {}
    void Action(Hillforge& terrain) override;
    void add_sample_data() override;
    static void Fields(engine::FieldTable<ModifyNoiseSampleApplyAction>& t);
};

class ReplaceMeshMaterialAction : public EventAction {
public:
    ReplaceMeshMaterialAction() : EventAction("replace mesh material") {}
    // May be null: that is logged, and the null is still passed to the terrain.
    std::shared_ptr<engine::Material> material;
    std::string mesh_name;
    void Action(Hillforge& terrain) override;
    static void Fields(engine::FieldTable<ReplaceMeshMaterialAction>& t);
};

class ChangeMeshStructureAction : public EventAction {
public:
    ChangeMeshStructureAction() : EventAction("replace mesh setup") {}
    // The terrain receives it by reference, so a null setup is turned away first.
    std::shared_ptr<MeshStructure> mesh_setup;
    void Action(Hillforge& terrain) override;
    static void Fields(engine::FieldTable<ChangeMeshStructureAction>& t);
};

// Names a mesh value to change; it changes nothing and is never stored.
class ModyfyMeshValues : public EventAction {
public:
    // This class has no Action override, so the empty base version runs.
    std::string mesh_name;
    std::string field_name;
    float value = 0;
};

}  // namespace Hillforge2D

#pragma once
// The terrain generator: keeps a fixed number of blocks alive around a followed object, adding one at the
// end it nears and parking the block at the far end, and runs the generation events before each new block.
// The same master seed always gives the same block at the same index.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/terrain/blocks/CustomBlock.h"
#include "game/terrain/blocks/CustomBlockSet.h"
#include "game/terrain/events/IndexEvent.h"
#include "game/terrain/generator/Block.h"
#include "game/terrain/generator/BlockQueue.h"
#include "game/terrain/generator/GenericQueue.h"
#include "game/terrain/generator/GroundLines.h"
#include "game/terrain/generator/TerrainEvents.h"
#include "game/terrain/items/ItemRecords.h"
#include "game/terrain/items/ItemSet.h"
#include "game/terrain/mesh/MeshGenerator.h"
#include "game/terrain/noise/Noise.h"
#include "game/terrain/noise/Seed.h"

namespace Hillforge2D {

struct ItemGenerator;
struct MeshStructure;
struct NoiseList;

class Hillforge : public engine::Component {
public:
    // By-side arrays hold the left side at 0 and the right side at 1.
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;

    // --- settings ---
    Seed master_seed;
    int32_t blocks_total = 6;
    int32_t segments = 40;
    float block_size = 20;
    engine::Ref<engine::GameObject> agent;  // followed; no growth while unset
    int32_t sleep_limit = 0;  // parked blocks kept per side beyond the strip, the farthest go first; 0: all
    std::shared_ptr<NoiseList> noise_list;
    std::shared_ptr<MeshStructure> mesh_structure;
    std::vector<IndexEvent> actions;
    std::vector<std::shared_ptr<ItemGenerator>> item_generators;
    std::vector<engine::Ref<engine::GameObject>> generation_scripts;

    // --- run-time state ---
    std::array<bool, 2> overriden_height{false, false};
    std::array<std::vector<std::shared_ptr<Noise>>, 2> blended_noise;  // stacks: next noise at the back
    std::array<std::vector<std::shared_ptr<ItemSet>>, 2> items;
    std::array<std::vector<MeshGenerator>, 2> meshes;
    Queue active_blocks;
    std::vector<engine::Ref<Block>> right_sleep, left_sleep;  // nearest block at the back
    float gen_distance = 0;
    Multicast<BlockEvent> on_generation_over;
    Multicast<ItemEvent> on_item_generated;
    Multicast<PreGenerationEvent> on_generation;
    std::string insert_error = "Inserting allowed in on_generation event handler only.";
    std::shared_ptr<CustomBlock> inserted_block;
    Points custom_verts;
    float custom_size = 0;
    bool insert_allowed = false;
    bool gen_phase = false;
    bool initial_generation = false;

    int32_t index() const { return index_; }
    bool side() const { return index_ >= 0; }
    bool is_right_side() const { return index_ >= 0; }

    static void Fields(engine::FieldTable<Hillforge>& t);

    void Start() override;       // clears, builds the strip and fixes gen_distance
    void LateUpdate() override;  // growth: at most one block per frame

    // --- operations ---
    void StartGeneration();
    void RestartTerrain();
    void InsertCustomBlock(std::shared_ptr<CustomBlock> _custom_block);
    void InsertRandomBlock(CustomBlockSet& blocks);
    void ReplaceNoise(const std::shared_ptr<NoiseList>& n, int32_t iterations);
    void ModifyNoiseAssignment(std::span<const SampleModifyData> data, float slope, int32_t iterations);
    void ModifyNoiseSampleAdd(std::span<const SampleModifyData> data, float slope, int32_t iterations);
    void ReplaceMeshSetup(const MeshStructure& n);
    void ReplaceMeshMaterial(const std::shared_ptr<engine::Material>& mesh_material, std::string_view mesh_name);
    void AddItem(const ItemSet& item);
    void ReplaceItems(const std::vector<std::shared_ptr<ItemGenerator>>& it);
    void RemoveItem(std::string_view item_name);
    std::shared_ptr<ItemSet> GetItemRule(std::string_view rule_name, bool right) const;

    // --- the steps of generation ---
    void init();
    void re_init();
    void imidiate_clear();
    void extract_generation_scripts();
    void build_root_block();
    void add_block(bool right);
    bool awake_block(bool right);
    void deactivate_left();
    void deactivate_right();
    Block* build_block(engine::Vector3 o, const Points& vs, Block* fix, bool right);
    engine::Vector3 right_block_postion() const;
    engine::Vector3 left_block_postion() const;
    engine::Vector3 next_block_position(bool right) const { return right ? right_block_postion() : left_block_postion(); }
    void instantiate_custom_items(Block& block, float height);
    void generate_custom_block(int32_t index);
    std::vector<std::shared_ptr<Noise>> blend_noise(const Noise& old_noise, const Noise& new_noise, int32_t iterations) const;
    void generate_items(Block& block);
    void instatiate_item(const ItemInstantiationData& data);

private:
    static int slot(bool right) { return right ? RIGHT : LEFT; }
    Block* end_block(bool right) const { return right ? active_blocks.last.Get() : active_blocks.first.Get(); }
    void enqueue(Block& block, bool right);
    void park(std::vector<engine::Ref<Block>>& sleeping, Block& block);
    Block* build_noise_block(Block& fix, bool right);
    Block* build_custom_block(Block& fix, bool right);
    void schedule_noise(const Noise& new_noise, int32_t iterations);
    void modify_noise(std::span<const SampleModifyData> data, float slope, int32_t iterations, bool add,
                      const char* error);
    void place_items(GenericQueue<ItemInstantiationData> queue);
    engine::Routine place_over_frames(GenericQueue<ItemInstantiationData> queue);

    int32_t index_ = 0;
};

}  // namespace Hillforge2D

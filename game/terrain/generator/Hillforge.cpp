// The terrain's life: start-up, the strip's growth and parking, restart.
#include "game/terrain/generator/Hillforge.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/terrain/items/ItemGenerator.h"
#include "game/terrain/mesh/MeshStructure.h"
#include "game/terrain/noise/NoiseList.h"

namespace Hillforge2D {

using engine::Vector3;

void Hillforge::Start() {
    imidiate_clear();
    StartGeneration();
    // StartGeneration builds nothing without a noise list or mesh structure, and the width sum
    // below needs both end blocks.
    if (active_blocks.empty()) return;
    Block* first = active_blocks.first.Get();
    Block* last = active_blocks.last.Get();
    float strip = last->transform().position().x + last->width() - first->transform().position().x;
    // Six blocks of 20 give a distance of 40. The strip's real width caps it, since custom blocks
    // can make the strip shorter than blocks_total * block_size.
    gen_distance = std::min(block_size * static_cast<float>(blocks_total) / 3.0f, strip);
}

void Hillforge::LateUpdate() {
    engine::GameObject* followed = agent.Get();
    if (!followed || active_blocks.empty()) return;
    float x = followed->transform().position().x;
    Block* last = active_blocks.last.Get();
    // The right end is tested first, and the left just when the right needs nothing. With a strip
    // from -40 to 80 and a distance of 40, x = 41 adds on the right and x = -1 adds on the left.
    if (x + gen_distance > last->transform().position().x + last->width()) {
        add_block(true);
    } else if (active_blocks.first->transform().position().x > x - gen_distance) {
        add_block(false);
    }
}

void Hillforge::init() {
    initial_generation = true;
    right_sleep.clear();
    left_sleep.clear();
}

void Hillforge::re_init() {
    init();
    inserted_block.reset();
    for (auto& side_items : items) side_items.clear();
    for (auto& side_meshes : meshes) side_meshes.clear();
    // Subscribers are dropped too, so handlers added before Start or RestartTerrain are lost.
    // Generation scripts get their call later, in StartGeneration, after this clearing.
    on_generation.clear();
    on_generation_over.clear();
    on_item_generated.clear();
    active_blocks.nulify();
}

void Hillforge::imidiate_clear() {
    re_init();
    StopAllRoutines();  // pending item placements belong to the blocks about to go
    // Active and parked blocks are both children of this transform, so emptying it removes either
    // kind. The loop needs immediate destruction, because it ends when the child count reaches
    // zero.
    engine::Transform& self = transform();
    while (self.childCount() > 0) engine::DestroyImmediate(self.GetChild(self.childCount() - 1)->gameObject());
}

void Hillforge::RestartTerrain() {
    imidiate_clear();
    StartGeneration();
}

void Hillforge::StartGeneration() {
    init();
    transform().SetLocalScale(Vector3::one());
    transform().SetLocalRotation(0);
    if (!active_blocks.empty()) return;
    if (!noise_list) return engine::Log::Error("Noise list is required");
    if (!mesh_structure) return engine::Log::Error("Mesh structure is required");

    overriden_height = {false, false};
    // This has to come before the item rules and the noise, which are seeded from
    // master_seed.value below.
    if (master_seed.type == Seed::Type::random) master_seed.initialize(master_seed.value);
    for (int s : {LEFT, RIGHT}) {
        items[s].clear();
        for (const auto& generator : item_generators) {
            if (!generator) {
                engine::Log::Warning("item is null in hillforge items");
                continue;
            }
            // Each side gets its own copy of the rule, so removing or replacing a rule on one side
            // leaves the other side and the source generator alone. The start index is -1 on the
            // left and 1 on the right.
            auto rule = std::make_shared<ItemSet>(generator->itemset.clone());
            rule->init(master_seed.value, s == LEFT ? -1 : 1);
            items[s].push_back(std::move(rule));
        }
        meshes[s].clear();
        for (const MeshGenerator& g : mesh_structure->meshes) meshes[s].push_back(g.clone());
    }
    for (auto& stack : blended_noise) stack.clear();
    // Scripts run before the first add_block, so a handler they register sees the events from
    // index 1 on. The root block raises no events.
    extract_generation_scripts();
    build_root_block();
    // Odd steps grow right and even steps left: six blocks are made in the order 0, 1, -1, 2, -2,
    // 3.
    for (int32_t i = 1; i < blocks_total; ++i) add_block(i % 2 == 1);
    initial_generation = false;
}

void Hillforge::extract_generation_scripts() {
    // Iterates over a copy, so a script that changes generation_scripts while it is called does
    // not invalidate the loop.
    std::vector<engine::Ref<engine::GameObject>> scripts = generation_scripts;
    for (const auto& object : scripts) {
        if (!object) continue;
        for (ICustomGenerator* generator : object->GetComponents<ICustomGenerator>()) generator->InitiateGeneration(*this);
    }
}

void Hillforge::build_root_block() {
    index_ = 0;
    auto noise = std::make_shared<Noise>(*noise_list);
    noise->init(master_seed.value);
    Points line = get_verts(0, block_size, segments, *noise);
    // The queue is still empty here, so the position is the terrain's own, and without a neighbour
    // there is no height to match.
    Block* block = build_block(right_block_postion(), line, nullptr, true);
    block->noise = std::move(noise);
    // The handles record which stretch of noise the block covers; neighbours continue reading from
    // them.
    block->left_handle = 0;
    block->right_handle = block_size;
    active_blocks.push(*block);
}

// Brings back the nearest parked block on that side. False tells add_block that a new one has to
// be made.
bool Hillforge::awake_block(bool right) {
    auto& sleeping = right ? right_sleep : left_sleep;
    while (!sleeping.empty()) {
        Block* block = sleeping.back().Get();
        sleeping.pop_back();
        if (!block) continue;  // destroyed from outside while parked
        block->gameObject()->SetActive(true);
        enqueue(*block, right);
        return true;
    }
    return false;
}

void Hillforge::enqueue(Block& block, bool right) {
    if (right) {
        active_blocks.push(block);
        // Growth at one end is paid for at the other: with blocks_total = 6, a seventh block on
        // the right parks the leftmost one.
        if (active_blocks.count() > blocks_total) deactivate_left();
    } else {
        active_blocks.unshift(block);
        if (active_blocks.count() > blocks_total) deactivate_right();
    }
}

void Hillforge::deactivate_left() {
    if (Block* block = active_blocks.shift()) park(left_sleep, *block);
}

void Hillforge::deactivate_right() {
    if (Block* block = active_blocks.pop()) park(right_sleep, *block);
}

// An endless drive leaves blocks behind for good: past the limit the farthest parked block is destroyed,
// so a long run keeps its memory flat. Coming back that far grows new blocks instead.
void Hillforge::park(std::vector<engine::Ref<Block>>& sleeping, Block& block) {
    block.gameObject()->SetActive(false);
    sleeping.emplace_back(&block);
    // With a limit of 3, the fourth parked block pushes out the front entry, which was parked
    // first and lies farthest away.
    if (sleep_limit <= 0 || int32_t(sleeping.size()) <= sleep_limit) return;
    if (Block* farthest = sleeping.front().Get()) engine::Destroy(farthest->gameObject());
    sleeping.erase(sleeping.begin());
}

Vector3 Hillforge::right_block_postion() const {
    Block* last = active_blocks.last.Get();
    if (!last) return transform().position();
    return last->transform().position() + Vector3{last->width(), 0, 0};
}

Vector3 Hillforge::left_block_postion() const {
    Block* first = active_blocks.first.Get();
    Vector3 from = first ? first->transform().position() : transform().position();
    // A block's position is its left edge, so going left the new block's own width is subtracted:
    // from -20, a custom_size of 35 gives -55. This holds while inserted_block is set, so
    // add_block resets it after building.
    return from - Vector3{inserted_block ? custom_size : block_size, 0, 0};
}

}  // namespace Hillforge2D

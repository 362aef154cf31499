// Making one new block: its events, its ground line (noise, blend or custom shape), its meshes.
#include "game/terrain/generator/Hillforge.h"

#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "game/terrain/mesh/GeneratedMesh.h"
#include "game/terrain/noise/NoiseSample.h"

namespace Hillforge2D {

using engine::Vector3;

void Hillforge::add_block(bool right) {
    // A parked block returns as it was, with no events raised and no items generated again.
    if (awake_block(right)) return;
    Block* fix = end_block(right);
    if (!fix) return;
    gen_phase = true;
    // Indices count outward from the root, and handlers, seeds and the choice of side read this
    // value, so it is set before the event is raised.
    index_ = fix->index + (right ? 1 : -1);

    // InsertCustomBlock is accepted just within this window, while the block's shape is still
    // open.
    insert_allowed = true;
    on_generation.raise(index_);
    // A shape inserted by a handler takes precedence; the configured actions are checked when no
    // handler supplied one.
    if (!inserted_block && index_ != 0) generate_custom_block(index_);
    insert_allowed = false;

    Block* block = inserted_block ? build_custom_block(*fix, right) : build_noise_block(*fix, right);
    generate_items(*block);
    inserted_block.reset();
    gen_phase = false;
    on_generation_over.raise(*block);
    // The block joins the strip last. Until then end_block still answers the neighbour, which
    // placement and scheduled noise changes measure from, and on_generation_over handlers do not
    // yet find the new block in active_blocks.
    enqueue(*block, right);
}

Block* Hillforge::build_noise_block(Block& fix, bool right) {
    std::shared_ptr<Noise> base = fix.noise;
    // The handle is the noise coordinate of the new block's left edge in both directions. Beside a
    // neighbour covering -20 to 0, with block_size 20, it is 0 going right and -40 going left.
    float handle = right ? fix.right_handle : fix.left_handle - block_size;
    auto& pending = blended_noise[slot(right)];
    std::shared_ptr<Noise> target;
    // One scheduled noise is used up per noise block. It becomes the block's own noise, so the
    // next block blends on from it, and once the stack is empty the last one stays in force.
    if (!pending.empty()) {
        target = pending.back();
        pending.pop_back();
    }
    Points line = target ? get_blended_verts(handle, block_size, segments, *target, *base, !right)
                         : get_verts(handle, block_size, segments, *base);
    Block* block = build_block(next_block_position(right), line, &fix, right);
    block->noise = target ? target : base;
    if (target) block->secondary_noise = base;
    block->left_handle = handle;
    block->right_handle = handle + block_size;
    return block;
}

// The three forms differ in how the shape meets the noise and whether it moves the noise coordinate on.
Block* Hillforge::build_custom_block(Block& fix, bool right) {
    std::shared_ptr<CustomBlock> shape = inserted_block;
    float h = fix.get_height(right);
    float handle = right ? fix.right_handle : fix.left_handle - custom_size;
    float left_handle = handle;
    float right_handle = handle + custom_size;
    bool decorate = true;
    switch (shape->type) {
        // With a custom_size of 35 beside a right handle of 40, addition and blend cover 40 to 75,
        // and the next noise block reads on from 75.
        case InsertType::addition:
            custom_verts_addition(custom_verts, handle, *fix.noise, shape->blend_curve);
            decorate = false;
            break;
        case InsertType::blend:
            custom_verts_blend(custom_verts, handle, h, *fix.noise, shape->blend_curve);
            break;
        default:  // insert: the noise resumes after the shape where it stopped before it
            custom_verts_insert(custom_verts, h);
            left_handle = right_handle = fix.get_handle(right);
            break;
    }
    Block* block = build_block(next_block_position(right), custom_verts, &fix, right);
    // The neighbour's noise is passed on and blended_noise is not popped, so a pending change
    // waits for the next noise block.
    block->noise = fix.noise;
    if (decorate) instantiate_custom_items(*block, h);
    block->left_handle = left_handle;
    block->right_handle = right_handle;
    // Meant for the next block on this side, so it must follow build_block, which consumes and
    // clears the same flag.
    overriden_height[slot(right)] = shape->override_height;
    return block;
}

Block* Hillforge::build_block(Vector3 o, const Points& vs, Block* fix, bool right) {
    bool& lift = overriden_height[slot(right)];
    if (lift && fix && !vs.empty() && !fix->points.empty()) {
        float edge = right ? fix->points.back().y : fix->points.front().y;
        float start = right ? vs.front().y : vs.back().y;
        // Moves the origin so the two edges meet: a neighbour at y = 3 with edge 2 and a line
        // starting at 0.5 give 3 + 2 - 0.5 = 4.5, and both edges lie at 5.
        o.y = fix->transform().position().y + edge - start;
    }
    // The lift applies to one block.
    lift = false;

    engine::GameObject* object = engine::GameObject::Create("terrain_block " + std::to_string(index_));
    object->transform().SetParent(&transform(), false);
    object->transform().SetPosition(o);
    Block* block = object->AddComponent<Block>();
    const CustomBlock* shape = inserted_block.get();
    for (const MeshGenerator& g : meshes[slot(right)]) {
        GeneratedMesh* fix_mesh = fix ? fix->get_mesh(g.name) : nullptr;
        // A layer the shape does not override gets a plain cosine ramp between the line's end
        // points, so it still starts and ends at the shape's heights.
        bool ramp = shape && (g.type == MeshType::top ? !shape->overrides_top() : !shape->overrides_basic());
        Points ramp_line;
        if (ramp && !vs.empty()) ramp_line = overriden_verts(vs.front(), vs.back(), segments);
        GeneratedMesh* mesh = g.build_mesh(ramp ? ramp_line : vs, o, fix, fix_mesh, right);
        mesh->transform().SetParent(&object->transform(), false);
        block->meshes.emplace_back(mesh);
    }
    // The full line is kept even where a mesh used the ramp; its end points give the edge for the
    // next lifted block.
    block->points = vs;
    block->index = index_;
    block->custom = shape != nullptr;
    if (!vs.empty()) {
        block->left_height = vs.front().y;
        block->right_height = vs.back().y;
    }
    if (shape) object->tag = shape->tag;
    return block;
}

void Hillforge::instantiate_custom_items(Block& block, float height) {
    if (!inserted_block) return;
    for (const CustomBlockObject& decoration : inserted_block->objects) {
        if (!decoration.prefab) continue;
        // Parented to the block, so decorations are hidden and destroyed along with it.
        engine::GameObject* copy = engine::Instantiate(*decoration.prefab, &block.transform());
        if (copy) copy->transform().SetLocalPosition(decoration.position + Vector3{0, height, 0});
    }
}

void Hillforge::generate_custom_block(int32_t index) {
    // Checking goes on after an insertion, so when several actions insert a shape, the last
    // accepted one wins.
    for (size_t i = 0; i < actions.size(); ++i) actions[i].Check(index, *this);
}

void Hillforge::InsertCustomBlock(std::shared_ptr<CustomBlock> _custom_block) {
    if (!insert_allowed) return engine::Log::Error("{}", insert_error);
    if (!_custom_block) return engine::Log::Error("custom block to insert is missing");
    if (_custom_block->use_states && _custom_block->has_both_states())
        _custom_block->interpolate_state(_custom_block->state_slider);
    Points line = _custom_block->calculate_vertices();
    // A width needs two points. The checks come before the assignments, so a refused shape leaves
    // an earlier insertion intact.
    if (line.size() < 2) return engine::Log::Error("custom block has no shape to insert");
    inserted_block = std::move(_custom_block);
    custom_verts = std::move(line);
    custom_size = custom_verts.back().x - custom_verts.front().x;
}

void Hillforge::InsertRandomBlock(CustomBlockSet& blocks) {
    blocks.init(master_seed.value);
    // The pick depends on the master seed and the index, which keeps it repeatable.
    const CustomBlockInfo* entry = blocks.get_item(static_cast<float>(index_));
    if (!entry || !entry->block) return engine::Log::Error("custom block set entry has no block");
    float state = entry->random_state
                      ? NoiseSample::normalized_value(static_cast<float>(index_), TerrainMath::wrap_add(master_seed.value, 1))
                      : entry->state;
    // Stored before the insertion, because InsertCustomBlock interpolates the shape from
    // state_slider.
    entry->block->state_slider = state;
    InsertCustomBlock(entry->block);
}

}  // namespace Hillforge2D

/*
 * Builds small terrains without asset files and watches them generate. The free functions return
 * fresh objects on each call, so a test may change its own without touching another's. TerrainTest
 * puts an agent, a Recorder and a Hillforge together in make_terrain, but nothing is generated
 * until a frame runs, through start or move_agent_to. The Recorder listens to the terrain's
 * events, and the index helpers turn blocks into plain numbers that can be compared with an
 * expected list.
 */
#pragma once
// Terrains made in code for tests: a two-layer noise, one or two mesh layers, shapes, and a generation
// script that records what the terrain did.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "game/terrain/blocks/CustomBlock.h"
#include "game/terrain/generator/Hillforge.h"
#include "game/terrain/items/ItemGenerator.h"
#include "game/terrain/mesh/GeneratedMesh.h"
#include "game/terrain/mesh/MeshStructure.h"
#include "game/terrain/noise/NoiseList.h"
#include "tests/support/EngineTest.h"

namespace terrain_test {

using namespace Hillforge2D;

// The seed is reached through the pointer the sample already holds. seed_value counts only with
// the constant type, because initialize overwrites the value for the other two.
inline std::shared_ptr<NoiseSample> make_sample(float amplitude, float length, Seed::Type seed_type = Seed::Type::master,
                                                int32_t seed_value = 0) {
    auto s = std::make_shared<NoiseSample>();
    s->set_amplitude(amplitude);
    s->set_length(length);
    s->seed->type = seed_type;
    s->seed->value = seed_value;
    return s;
}

inline std::shared_ptr<NoiseList> hills(float slope = 0.05f) {
    auto list = std::make_shared<NoiseList>();
    // A broad layer, amplitude 4 over length 30, with small ripples of 0.5 over 4 on top.
    list->samples = {make_sample(4, 30), make_sample(0.5f, 4)};
    list->slope = slope;
    return list;
}

// With amplitude 0 the single layer adds no height; slope is left at the list's default.
inline std::shared_ptr<NoiseList> flat_list(float amplitude = 0) {
    auto list = std::make_shared<NoiseList>();
    list->samples = {make_sample(amplitude, 10)};
    return list;
}

inline MeshGenerator layer(std::string name, MeshType type, ColliderType collider = ColliderType::none) {
    MeshGenerator g(std::move(name));
    g.type = type;
    g.collider_type = collider;
    return g;
}

// Ground fill with a polygon and a road-less top band.
inline std::shared_ptr<MeshStructure> two_layers() {
    auto structure = std::make_shared<MeshStructure>();
    structure->meshes = {layer("ground", MeshType::basic, ColliderType::polygon), layer("grass", MeshType::top)};
    // Index 1 is the grass layer, so the order of the list above matters here.
    structure->meshes[1].gap = -0.3f;
    structure->meshes[1].thickness = 0.5f;
    return structure;
}

// A single-arc shape from (0, 0) to (width, end_height).
inline std::shared_ptr<CustomBlock> shape(float width, float end_height, InsertType type = InsertType::insert) {
    auto block = std::make_shared<CustomBlock>();
    // The points lie a third of the width apart, and each handle has the height of its end, so the
    // curve leaves and arrives level. For width 12 and end height 2 they are (0, 0), (4, 0), (8,
    // 2) and (12, 2).
    block->vs = {{0, 0, 0}, {width / 3, 0, 0}, {2 * width / 3, end_height, 0}, {width, end_height, 0}};
    block->modes = {ControlPointMode::aligned, ControlPointMode::aligned};
    block->segments = 10;
    block->type = type;
    // Runs from (0, 1) to (1, 1): a constant 1 until a test sets a curve of its own.
    block->blend_curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    return block;
}

// Subscribes on every start, as generation scripts do, and remembers what it heard.
class Recorder : public engine::Component, public ICustomGenerator {
public:
    std::vector<int32_t> pre_generation;  // on_generation
    std::vector<int32_t> made;            // on_generation_over
    int items = 0;
    std::function<void(Hillforge&, int32_t)> on_pre;  // a test's own work inside on_generation

    void InitiateGeneration(Hillforge& hillforge) override {
        // The handlers stay in the terrain's events and may be called after this component is
        // gone. A Ref tests false by then, which a raw pointer would not.
        engine::Ref<Recorder> self = this;
        engine::Ref<Hillforge> terrain = &hillforge;
        hillforge.on_generation.subscribe([self, terrain](int32_t index) {
            if (!self) return;
            // Recorded before the hook runs, so the hook finds its own index already in the list.
            self->pre_generation.push_back(index);
            if (self->on_pre && terrain) self->on_pre(*terrain, index);
        });
        hillforge.on_generation_over.subscribe([self](Block& block) {
            if (self) self->made.push_back(block.index);
        });
        hillforge.on_item_generated.subscribe([self](const ItemGenerationData&) {
            if (self) ++self->items;
        });
    }
};

// A terrain at the origin following an agent, built by the first frame.
class TerrainTest : public velmora_test::EngineTest {
protected:
    // Plain pointers to objects the engine owns; null until make_terrain.
    engine::GameObject* agent = nullptr;
    Hillforge* terrain = nullptr;
    Recorder* recorder = nullptr;

    // Only wires the objects together. Changes made to the returned terrain before start still
    // take part in the first build.
    Hillforge& make_terrain(std::shared_ptr<NoiseList> noise = hills(), std::shared_ptr<MeshStructure> meshes = two_layers()) {
        agent = engine::GameObject::Create("agent");
        auto* script = engine::GameObject::Create("script");
        recorder = script->AddComponent<Recorder>();
        terrain = engine::GameObject::Create("terrain")->AddComponent<Hillforge>();
        // A constant seed keeps 1234 through initialize, so samples that follow the master repeat
        // from run to run.
        terrain->master_seed = {1234, Seed::Type::constant};
        terrain->agent = agent;
        terrain->noise_list = std::move(noise);
        terrain->mesh_structure = std::move(meshes);
        terrain->generation_scripts = {script};
        return *terrain;
    }

    // For tables of cases: each case gets an engine of its own.
    void fresh_engine() {
        // Reset first: assigning directly would construct the new engine while the old one is
        // still alive. The agent, terrain and recorder pointers still lead into the old engine
        // afterwards, so call make_terrain again before using them.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
    }

    // Runs the first frame: Start builds the strip.
    void start() { Step(1); }

    void move_agent_to(float x, int frames = 1) {
        agent->transform().SetPosition({x, 0, 0});
        Step(frames);
    }

    std::vector<int32_t> live_indexes() const {
        std::vector<int32_t> out;
        // The walk ends by comparing with last, not at a null link, so blocks still linked to the
        // right of the active strip are not counted. An empty strip gives an empty list.
        for (Block* b = terrain->active_blocks.first.Get(); b; b = b == terrain->active_blocks.last.Get() ? nullptr : b->right.Get())
            out.push_back(b->index);
        return out;
    }

    static std::vector<int32_t> indexes(const std::vector<engine::Ref<Block>>& stack) {
        std::vector<int32_t> out;
        // -999 stands for an empty reference, so that a gap shows in the comparison instead of
        // crashing.
        for (const auto& b : stack) out.push_back(b ? b->index : -999);
        return out;
    }

    Block* block_at(int32_t index) const {
        // Inactive objects are searched too; the result is null if no block has the index.
        for (Block* b : engine->FindObjectsOfType<Block>(true))
            if (b->index == index) return b;
        return nullptr;
    }
};

}  // namespace terrain_test

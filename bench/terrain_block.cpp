// Cost of the terrain generator on the demonstration terrain ("Prefabs/Terrain/HillforgeDemo"):
// - BuildBlock: one new block at the right end: events, ground line, two mesh layers with the ground's
//   polygon collider, the items on it (placed at once here), and parking the far-left block. Every fifth
//   block is a ramp, as on the terrain itself. Reported per block, with the median as a counter. Between
//   blocks the physics world takes one untimed step, as it does between frames (Box2D clears its list of
//   moved shapes there; without steps that list grows and every removal scans it).
// - WakeBlock: turning back at the left end: a parked block woken, the far-right one parked.
// - GrowthCheck: the per-frame check when no block is due.
//   build/release/bench/terrain_block --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderModule.h"
#include "game/terrain/TerrainTypes.h"
#include "game/terrain/generator/Hillforge.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Hillforge2D::Hillforge;

struct DemoTerrain {
    engine::Engine engine;
    Hillforge* terrain = nullptr;
    engine::GameObject* agent = nullptr;

    DemoTerrain() {
        engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "resources");
        engine::ImageCodec::Install(std::make_shared<engine::BlankImageCodec>());
        engine::RegisterRenderTypes();
        Hillforge2D::RegisterTerrainComponents();
        terrain = engine::Instantiate("Prefabs/Terrain/HillforgeDemo")->GetComponent<Hillforge>();
        agent = engine::GameObject::Create("agent");
        terrain->agent = agent;
        engine.Frame(1.0 / 60);  // start-up: the strip of six blocks
    }
};

double median_of(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

template <class Work>
void timed_per_call(benchmark::State& state, Work&& work) {
    std::vector<double> micros;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        work();
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        micros.push_back(spent.count() * 1e6);
        physics.Simulate(1.0f / 60);
    }
    state.counters["median_us"] = median_of(std::move(micros));
}

void BM_BuildBlock(benchmark::State& state) {
    DemoTerrain demo;
    demo.terrain->initial_generation = true;  // items made within the block, not over the next frames
    int built = 0;
    timed_per_call(state, [&] {
        if (++built % 2000 == 0) {  // parked blocks pile up: start over now and then, untimed
            state.PauseTiming();
            demo.terrain->RestartTerrain();
            demo.terrain->initial_generation = true;
            state.ResumeTiming();
        }
        demo.terrain->add_block(true);
    });
}
BENCHMARK(BM_BuildBlock)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WakeBlock(benchmark::State& state) {
    DemoTerrain demo;
    for (int i = 0; i < 3; ++i) demo.terrain->add_block(true);  // blocks -2 and -1 parked on the left
    bool left = true;
    timed_per_call(state, [&] {
        demo.terrain->add_block(left);
        left = !left;
    });
}
BENCHMARK(BM_WakeBlock)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GrowthCheck(benchmark::State& state) {
    DemoTerrain demo;
    demo.agent->transform().SetPosition({10, 0, 0});  // inside the strip: nothing due
    for (auto _ : state) demo.terrain->LateUpdate();
    state.counters["blocks"] = demo.terrain->active_blocks.count();
}
BENCHMARK(BM_GrowthCheck)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();

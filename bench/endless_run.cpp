// Endless runs as `velmora --headless --autoplay --endless MAP` drives them, without drawing frames.
//   EndlessDrive: simulated frames per second of a run on each map, and a frame's cost against the Box2D
//     step inside it (from the car's start to 1,500 m or the end of the run).
//   EndlessSoak: 60 simulated minutes on Earth, the tank kept full and the scene reloaded after each
//     crash (or a minute without progress): memory growth after the first minute, NaNs, bodies found below
//     the ground or through the road they stood on, the most objects alive at once and their growth from
//     one run's start to the next (bench/SoakWatch.h; the levels' soak is bench/level_soak).
//   build/release/bench/endless_run --benchmark_filter=Drive
//   build/release/bench/endless_run --benchmark_filter=Soak
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/sdl/Display.h"
#include "game/core/GameManager.h"
#include "game/core/settings/Constants.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/dev/AutoplaySession.h"
#include "game/dev/Autoplayer.h"
#include "game/economy/InventoryManager.h"
#include "game/garage/CarManager.h"
#include "game/endless/EndlessTerrainStart.h"
#include "game/startup/GameSetup.h"
#include "game/startup/InitializeGame.h"
#include "game/terrain/generator/Hillforge.h"
#include "game/vehicle/CarController.h"

#include "bench/DriveTiming.h"
#include "bench/SoakWatch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using velmora_bench::DriveTimingHost;
using Clock = DriveTimingHost::Clock;

engine::ApplicationOptions Options(const std::filesystem::path& dataDir, int64_t frames) {
    engine::ApplicationOptions options;
    options.resourceDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
    options.dataDir = dataDir;
    options.seed = 1;
    options.frames = frames;
    return options;
}

void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::InstallSdlCodecs();  // pictures and text as the game loads them; nothing is drawn
    velmora::RegisterAllComponentTypes();
}

void EndlessDrive(benchmark::State& state, const char* map) {
    Prepare();
    double frameSeconds = 0, box2dSeconds = 0, frames = 0, distance = 0;
    for (auto _ : state) {
        std::filesystem::path dataDir = velmora_bench::FreshDataDir("velmora-endless");
        {
            engine::Application app(Options(dataDir, 60 * 60 * 10));
            velmora::PrepareGame(app);
            engine::Ref<velmora::AutoplaySession> session = velmora::AutoplaySession::Begin();
            session->endlessMap = map;
            session->carName = "Tank";
            DriveTimingHost host(app, session, 1500);
            app.Run(host);
            distance += host.session ? host.session->report.distance : 0;
            state.SetIterationTime(host.frameSeconds);
            frameSeconds += host.frameSeconds;
            box2dSeconds += host.box2dSeconds;
            frames += double(host.frames);
        }
        std::filesystem::remove_all(dataDir);
    }
    state.counters["metres"] = benchmark::Counter(distance, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["frames_per_s"] = frames / frameSeconds;
    state.counters["box2d_us_per_frame"] = 1e6 * box2dSeconds / frames;
    state.counters["frame_over_box2d"] = frameSeconds / box2dSeconds;
}
BENCHMARK_CAPTURE(EndlessDrive, Earth, "Earth")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(EndlessDrive, Mars, "Mars")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(EndlessDrive, StoneAge, "StoneAge")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(EndlessDrive, Endless, "Endless")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Keeps an endless run going for the soak: the tank full, and after a crash the game scene again.
class SoakHost : public engine::HeadlessHost {
public:
    static constexpr int64_t kMinute = velmora_bench::SoakWatch::kMinute;
    static constexpr int kLowFuel = 5;  // topped up below this, as a fuel can would

    bool PumpEvents(engine::Engine& e) override {
        ++frame;
        watch.EveryFrame(e, frame);
        if (!started) return StartWhenReady(e), true;
        if (velmora::CarController* c = car.Get(e); c && c->IsPrepared()) Watch(e, *c);
        return true;
    }

    velmora_bench::SoakWatch watch;
    int64_t frame = 0, lastProgress = 0, stuckRuns = 0, scenesLoaded = 0;
    double metres = 0, current = 0, progressMark = 0;
    bool sawDriving = false, started = false;

private:
    // As the map screen starts a run: the tank, Earth and its gravity, the game scene.
    void StartWhenReady(engine::Engine& e) {
        auto* init = e.FindObjectOfType<velmora::InitializeGame>(true);
        if (!init || !init->isReady) return;
        started = true;
        velmora::CarManager::Instance()->SelectCar(velmora::ActiveCarInfo{.activeCarId = velmora::Constants::CAR_ID_TANK});
        velmora::GameManager* game = velmora::GameManager::Instance();
        game->SelectMap(velmora::MapType::Earth);
        engine::PhysicsWorld::Get().SetGravity({0, -game->GetMapInfo(velmora::MapType::Earth)->gravity});
        velmora::GameManager::LoadScene(velmora::VelmoraConstants::SCENE_GAME);
    }
    void Watch(engine::Engine& e, velmora::CarController& c) {
        if (!autoplayer) {
            autoplayer = engine::GameObject::Create("Autoplayer")->AddComponent<velmora::Autoplayer>();
            watch.DriveStarted(e, 0);
        }
        if (c.isActive) sawDriving = true;
        current = c.ScoreDistance();
        if (current > progressMark + 1) {
            progressMark = current;
            lastProgress = frame;
        }
        bool stuck = frame - lastProgress > kMinute;  // a car stuck for a minute: the next run too
        if (stuck) ++stuckRuns;
        velmora::InventoryManager* inventory = velmora::InventoryManager::IsManagerActive() ? velmora::InventoryManager::Instance() : nullptr;
        if (inventory && inventory->GetInventoryItem(velmora::InventoryItemType::Fuel) < kLowFuel)
            inventory->FullInventoryItem(velmora::InventoryItemType::Fuel, c.carInfo.FuelCapacity);
        watch.CheckCar(c);
        if (!terrain) terrain = e.FindObjectOfType<Hillforge2D::Hillforge>();
        for (const auto& body : c.rigidBodyList) {
            engine::Rigidbody2D* b = body.Get();
            Hillforge2D::Hillforge* t = terrain.Get();
            if (!b || !t) continue;
            engine::Vector2 p = b->position();
            if (auto ground = velmora::EndlessTerrainStart::GroundHeight(*t, p.x); ground && p.y < *ground - 1.5f) ++watch.belowRoad;
        }
        if ((sawDriving && !c.isActive) || stuck) {  // the run ended: the next one
            lastProgress = frame;
            progressMark = 0;
            if (std::getenv("VELMORA_SOAK_TRACE")) fprintf(stderr, "run %lld: %.0f m%s\n", (long long)scenesLoaded, current, stuck ? " (stuck)" : "");
            metres += current;
            current = 0;
            sawDriving = false;
            car.Forget();
            autoplayer = {};
            terrain = {};
            ++scenesLoaded;
            velmora::GameManager::LoadScene(velmora::VelmoraConstants::SCENE_GAME);
        }
    }

    velmora_bench::SceneCar car;
    engine::Ref<velmora::Autoplayer> autoplayer;
    engine::Ref<Hillforge2D::Hillforge> terrain;
};

void EndlessSoak(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        std::filesystem::path dataDir = velmora_bench::FreshDataDir("velmora-endless");
        auto app = std::make_unique<engine::Application>(Options(dataDir, 60 * SoakHost::kMinute + 1));
        velmora::PrepareGame(*app);
        SoakHost host;
        auto started = Clock::now();
        app->Run(host);
        double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        app.reset();
        std::filesystem::remove_all(dataDir);
        state.SetIterationTime(seconds);
        state.counters["sim_minutes"] = double(host.frame) / double(SoakHost::kMinute);
        state.counters["runs"] = double(host.scenesLoaded + 1);
        state.counters["runs_stuck"] = double(host.stuckRuns);
        state.counters["metres"] = host.metres + host.current;
        host.watch.Report(state);
        state.counters["frames_per_s"] = double(host.frame) / seconds;
    }
}
BENCHMARK(EndlessSoak)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

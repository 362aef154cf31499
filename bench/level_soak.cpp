// The levels' soak: 60 simulated minutes of autoplayed level drives, level after level of the catalogue and
// round again, each started as the road map starts it. Watched as the endless soak is (bench/SoakWatch.h):
// memory growth after the first minute, NaNs, bodies through the road they stood on, and the objects alive
// as a level starts against its first drive. A drive without a result after two minutes counts as stuck.
//   build/release/bench/level_soak
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdl/Display.h"
#include "game/core/GameManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/dev/Autoplayer.h"
#include "game/level/GameTargetController.h"
#include "game/level/LevelManager.h"
#include "game/startup/GameSetup.h"
#include "game/startup/InitializeGame.h"
#include "game/vehicle/CarController.h"

#include "bench/DriveTiming.h"
#include "bench/SoakWatch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

using velmora_bench::SoakWatch;

class LevelSoakHost : public engine::HeadlessHost {
public:
    static constexpr int64_t kStuck = 2 * SoakWatch::kMinute;

    bool PumpEvents(engine::Engine& e) override {
        ++frame;
        watch.EveryFrame(e, frame);
        if (level == 0) return StartWhenReady(e), true;
        if (velmora::CarController* c = car.Get(e); c && c->IsPrepared()) Watch(e, *c);
        return true;
    }

    SoakWatch watch;
    int64_t frame = 0, drives = 0, won = 0, stuck = 0;

private:
    void StartWhenReady(engine::Engine& e) {
        auto* init = e.FindObjectOfType<velmora::InitializeGame>(true);
        if (init && init->isReady && velmora::LevelManager::IsManagerActive() && velmora::LevelManager::Instance()->IsReady())
            Open(1);
    }
    void Open(int next) {
        velmora::LevelManager* levels = velmora::LevelManager::Instance();
        velmora::LevelInfo* info = levels->GetLevelInfo(next);
        if (!info) info = levels->GetLevelInfo(next = 1);  // the catalogue's end: round again
        if (!info) return engine::Engine::Current().Quit();
        level = next;
        velmora::GameManager::Instance()->SelectLevel(*info);
        velmora::GameManager::LoadScene(velmora::VelmoraConstants::SCENE_GAME);
        opened = frame;
        car.Forget();
        autoplayer = {};
    }
    void Watch(engine::Engine& e, velmora::CarController& c) {
        if (!autoplayer) {
            autoplayer = engine::GameObject::Create("Autoplayer")->AddComponent<velmora::Autoplayer>();
            autoplayer->car = &c;
            watch.DriveStarted(e, level);
        }
        watch.CheckCar(c);
        auto* targets = e.FindObjectOfType<velmora::GameTargetController>();
        bool ended = targets && targets->lastResult;
        if (!ended && frame - opened < kStuck) return;
        ++drives;
        if (ended && targets->lastResult->isSucceed) ++won;
        if (!ended) ++stuck;
        Open(level + 1);
    }

    int level = 0;  // 0: start-up not done yet
    int64_t opened = 0;
    velmora_bench::SceneCar car;
    engine::Ref<velmora::Autoplayer> autoplayer;
};

void LevelSoak(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::InstallSdlCodecs();  // pictures and text as the game loads them; nothing is drawn
    velmora::RegisterAllComponentTypes();
    for (auto _ : state) {
        std::filesystem::path dataDir = velmora_bench::FreshDataDir("velmora-levels");
        engine::ApplicationOptions options;
        options.resourceDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
        options.dataDir = dataDir;
        options.seed = 1;
        options.frames = 60 * SoakWatch::kMinute + 1;
        auto app = std::make_unique<engine::Application>(options);
        velmora::PrepareGame(*app);
        LevelSoakHost host;
        auto started = std::chrono::steady_clock::now();
        app->Run(host);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        app.reset();
        std::filesystem::remove_all(dataDir);
        state.SetIterationTime(seconds);
        state.counters["sim_minutes"] = double(host.frame) / double(SoakWatch::kMinute);
        state.counters["drives"] = double(host.drives);
        state.counters["won"] = double(host.won);
        state.counters["stuck"] = double(host.stuck);
        state.counters["frames_per_s"] = double(host.frame) / seconds;
        host.watch.Report(state);
    }
}
BENCHMARK(LevelSoak)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

// A whole autoplayed drive as `velmora --headless --autoplay` runs it (with no level selected, an endless run
// on the stored map; bench/endless_run measures each map), on the command line's off-screen display, without
// drawing frames: simulated frames per second, and a frame's cost against the Box2D step inside it. Start-up and
// the loading scene are not timed; the drive is, from the car's start to the end of the drive.
//   build/release/bench/autoplay_drive --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/sdl/Display.h"
#include "game/startup/GameSetup.h"
#include "game/dev/AutoplaySession.h"

#include "bench/DriveTiming.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using velmora_bench::DriveTimingHost;

void AutoplayedDrive(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    velmora::RegisterAllComponentTypes();
    double frameSeconds = 0, box2dSeconds = 0, frames = 0;
    for (auto _ : state) {
        std::filesystem::path dataDir = velmora_bench::FreshDataDir("velmora-drive");
        engine::ApplicationOptions options;
        options.resourceDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
        options.dataDir = dataDir;
        options.seed = 1;
        options.frames = 20000;  // a drive that never ends stops here
        engine::Application app(options);
        velmora::PrepareGame(app);
        DriveTimingHost host(app, velmora::AutoplaySession::Begin());
        app.Run(host);
        std::string ending = host.session ? host.session->report.ending : "no session";
        std::filesystem::remove_all(dataDir);
        if (host.frames == 0) return state.SkipWithError(("no drive was timed: " + ending).c_str());
        state.SetIterationTime(host.frameSeconds);
        frameSeconds += host.frameSeconds;
        box2dSeconds += host.box2dSeconds;
        frames += double(host.frames);
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["frames_per_s"] = frames / frameSeconds;
    state.counters["box2d_us_per_frame"] = 1e6 * box2dSeconds / frames;
    state.counters["frame_over_box2d"] = frameSeconds / box2dSeconds;
}
BENCHMARK(AutoplayedDrive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

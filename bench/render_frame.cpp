// The game scene as a player sees it, drawn: an autoplayed drive (level 1, or an endless run on Earth) on a
// screen of the player's size, each frame drawn and shown. Timed per frame: the drawing (the render pass
// and showing the frame), from the drive's second second on, for 300 frames (or to the drive's end). The
// simulation advances a fixed 1/60 s per frame, so each run draws the same frames.
//   <scene>/software/<W>x<H>: SDL's software renderer on an off-screen surface (what a headless run draws with)
//   <scene>/gl/<W>x<H>: a window with the accelerated renderer (under Xvfb, Mesa's GL); skipped without a
//     display, an error when the window did not get a GL renderer
// Run one case per process (`scripts/bench.sh` does): SDL's video state outlives a case.
//   build/release/bench/render_frame --benchmark_filter='Level1/software/720x1280' --benchmark_repetitions=5
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/sdl/Display.h"
#include "game/dev/AutoplaySession.h"
#include "game/startup/GameSetup.h"

#include "bench/DriveTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 60;  // the drive's first second: the camera settles, first textures are made
constexpr int kTimedFrames = 300;

// Shows every frame on the display and times its drawing while the drive is under way.
class DrawTimingHost : public engine::AppHost {
public:
    DrawTimingHost(std::unique_ptr<engine::Display> display, engine::Ref<velmora::AutoplaySession> session)
        : display(std::move(display)), session(session) {}

    void Attach(engine::Engine& e) override { display->Attach(e); }
    bool PumpEvents(engine::Engine& e) override {
        display->PollEvents();
        if (driving() && ++drivingFrames > kWarmUpFrames + kTimedFrames) e.Quit();
        return true;
    }
    double FrameDelta() override { return 1.0 / 60.0; }
    void Present() override {
        auto begin = Clock::now();
        display->Present();
        double presentMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        if (driving() && drivingFrames > kWarmUpFrames)
            drawMs.push_back(engine::RenderModule::Get().renderMilliseconds() + presentMs);
    }

    std::unique_ptr<engine::Display> display;
    engine::Ref<velmora::AutoplaySession> session;
    std::vector<double> drawMs;

private:
    bool driving() const { return session && session->report.ending == "driving"; }
    int drivingFrames = 0;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

struct Case {
    int level;  // 0: an endless run on Earth
    bool gl;
    int width, height;
};

void RealScene(benchmark::State& state, Case c) {
    if (c.gl && !std::getenv("DISPLAY")) return state.SkipWithError("no display for a window (run under Xvfb)");
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    velmora::RegisterAllComponentTypes();
    std::string renderer;
    double draws = 0, frames = 0;
    std::vector<double> medians;
    for (auto _ : state) {
        std::filesystem::path dataDir = velmora_bench::FreshDataDir("velmora-render");
        engine::ApplicationOptions options;
        options.resourceDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
        options.dataDir = dataDir;
        options.seed = 1;
        options.headless = false;  // every frame is drawn
        options.frames = 60 * 60 * 5;
        engine::DisplayOptions shown;
        shown.headless = !c.gl;
        shown.width = c.width;
        shown.height = c.height;
        shown.vsync = false;
        shown.audio = false;
        auto display = engine::Display::Open(shown);
        if (!display) return state.SkipWithError("the display did not open");
        renderer = display->rendererName();
        if (c.gl && renderer == "software") return state.SkipWithError("the window has no GL renderer");
        {
            engine::Application app(options);
            velmora::PrepareGame(app);
            engine::Ref<velmora::AutoplaySession> session = velmora::AutoplaySession::Begin();
            session->level = c.level;
            if (c.level == 0) {
                session->endlessMap = "Earth";
                session->carName = "Tank";
            }
            DrawTimingHost host(std::move(display), session);
            app.Run(host);
            if (host.drawMs.empty()) return state.SkipWithError("no frame of the drive was drawn");
            for (double ms : host.drawMs) draws += ms;
            frames += double(host.drawMs.size());
            medians.push_back(Median(host.drawMs));
            state.SetIterationTime(medians.back() / 1000);
        }
        std::filesystem::remove_all(dataDir);
    }
    state.SetLabel(renderer);
    state.counters["mean_ms"] = draws / frames;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Sizes: a phone of 1080x2340 at half scale, as headless runs draw; the portrait window; a landscape one.
const int kSizes[][2] = {{540, 1170}, {720, 1280}, {1280, 720}};

int RegisterCases() {
    for (int level : {1, 0})
        for (bool gl : {false, true})
            for (const auto& size : kSizes) {
                std::string name = std::string(level ? "Level1" : "Endless") + (gl ? "/gl/" : "/software/") +
                                   std::to_string(size[0]) + "x" + std::to_string(size[1]);
                benchmark::RegisterBenchmark(name.c_str(), RealScene, Case{level, gl, size[0], size[1]})
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->ComputeStatistics("min", Min)
                    ->ComputeStatistics("max", Max);
            }
    return 0;
}
const int registered = RegisterCases();

}  // namespace

BENCHMARK_MAIN();

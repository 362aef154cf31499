// Start-up as a player meets it: the game in a window (run it under a display, e.g. Xvfb) on a fresh data
// folder, from the process's launch to the first frame shown and to the start-up work done (the loading
// scene's initialiser ready), then it quits. One run per process; prints one JSON line, with the times the
// game was set up (resources, scenes, preferences) and the window was open on the way.
// The launch is VELMORA_LAUNCHED_AT (nanoseconds of CLOCK_MONOTONIC, set by the launcher just before it
// starts the process, as scripts/bench.sh does); without it, the time main was entered.
#include "engine/app/Application.h"
#include "engine/app/DisplayHost.h"
#include "engine/core/Log.h"
#include "game/startup/GameSetup.h"
#include "game/startup/InitializeGame.h"

#include "bench/DriveTiming.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

namespace {

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

class StartUpHost : public engine::AppHost {
public:
    StartUpHost(std::unique_ptr<engine::AppHost> window, double launchedMs) : window(std::move(window)), launched(launchedMs) {}
    void Attach(engine::Engine& e) override { window->Attach(e); }
    bool PumpEvents(engine::Engine& e) override {
        if (readyMs < 0) {
            auto* init = e.FindObjectOfType<velmora::InitializeGame>(true);
            if (init && init->isReady) readyMs = MonotonicMs() - launched;
        }
        if (readyMs >= 0) e.Quit();
        return window->PumpEvents(e);
    }
    double FrameDelta() override { return window->FrameDelta(); }
    void Present() override {
        window->Present();
        if (firstFrameMs < 0) firstFrameMs = MonotonicMs() - launched;
    }
    double firstFrameMs = -1, readyMs = -1;

private:
    std::unique_ptr<engine::AppHost> window;
    double launched;
};

}  // namespace

int main() {
    const char* launchedAt = std::getenv("VELMORA_LAUNCHED_AT");
    const double launched = launchedAt ? double(std::strtoll(launchedAt, nullptr, 10)) / 1e6 : MonotonicMs();
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    std::filesystem::path dataDir = velmora_bench::FreshDataDir("velmora-start");
    double firstFrame = -1, ready = -1, setUp = -1, windowOpen = -1;
    {
        velmora::RegisterAllComponentTypes();
        engine::ApplicationOptions options;
        options.headless = false;
        options.resourceDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
        options.dataDir = dataDir;
        options.frames = 60 * 30;  // a start-up that never ends stops here
        engine::Application app(options);
        velmora::PrepareGame(app);
        setUp = MonotonicMs() - launched;
        auto window = engine::DisplayHost::Open(engine::DisplayHost::OptionsFor(app));
        windowOpen = MonotonicMs() - launched;
        if (!window) return std::fprintf(stderr, "start_up: no window could be opened (run under a display)\n"), 1;
        StartUpHost host(std::move(window), launched);
        app.Run(host);
        firstFrame = host.firstFrameMs;
        ready = host.readyMs;
    }
    std::filesystem::remove_all(dataDir);
    std::printf("{\"set_up_ms\": %.2f, \"window_ms\": %.2f, \"first_frame_ms\": %.2f, \"ready_ms\": %.2f}\n", setUp,
                windowOpen, firstFrame, ready);
    return ready < 0 ? 1 : 0;
}

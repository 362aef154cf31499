#pragma once
// What the drive benchmarks share: a fresh data folder per run, and a host that times each frame run while
// the autoplay session reports a drive under way (and ends the run once it reaches `goal` metres). Frames
// go where `velmora --headless` sends them: the off-screen display of the command line's size, which draws
// nothing it is not asked to.
#include "engine/app/Application.h"
#include "engine/app/DisplayHost.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/dev/AutoplaySession.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace velmora_bench {

inline std::filesystem::path FreshDataDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path{};
}

class DriveTimingHost : public engine::AppHost {
public:
    using Clock = std::chrono::steady_clock;
    DriveTimingHost(const engine::Application& app, engine::Ref<velmora::AutoplaySession> session,
                    float goal = std::numeric_limits<float>::infinity())
        : display(engine::DisplayHost::Open(engine::DisplayHost::OptionsFor(app))), session(session), goal(goal) {}

    void Attach(engine::Engine& e) override {
        if (display) display->Attach(e);
    }
    double FrameDelta() override { return 1.0 / 60.0; }
    bool PumpEvents(engine::Engine& e) override {
        if (display && !display->PumpEvents(e)) return false;
        if (session && session->report.distance >= goal) e.Quit();
        timing = session && session->report.ending == "driving";
        if (timing) {
            box2dBefore = engine::PhysicsWorld::Get().box2dStepSeconds();
            frameBegin = Clock::now();
        }
        return true;
    }
    void Present() override {
        if (display) display->Present();
        if (!timing) return;
        frameSeconds += std::chrono::duration<double>(Clock::now() - frameBegin).count();
        box2dSeconds += engine::PhysicsWorld::Get().box2dStepSeconds() - box2dBefore;
        ++frames;
    }

    std::unique_ptr<engine::AppHost> display;  // null: no off-screen display could be made (the frames go nowhere)
    engine::Ref<velmora::AutoplaySession> session;
    float goal;
    double frameSeconds = 0, box2dSeconds = 0;
    int64_t frames = 0;

private:
    bool timing = false;
    double box2dBefore = 0;
    Clock::time_point frameBegin;
};

}  // namespace velmora_bench

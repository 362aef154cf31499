#pragma once
// What the drive benchmarks share: a fresh data folder per run, and a host that times each frame run while
// the autoplay session reports a drive under way (and ends the run once it reaches `goal` metres).
#include "engine/app/Application.h"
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

class DriveTimingHost : public engine::HeadlessHost {
public:
    using Clock = std::chrono::steady_clock;
    explicit DriveTimingHost(engine::Ref<velmora::AutoplaySession> session,
                             float goal = std::numeric_limits<float>::infinity())
        : session(session), goal(goal) {}

    bool PumpEvents(engine::Engine& e) override {
        if (session && session->report.distance >= goal) e.Quit();
        timing = session && session->report.ending == "driving";
        if (timing) {
            box2dBefore = engine::PhysicsWorld::Get().box2dStepSeconds();
            frameBegin = Clock::now();
        }
        return true;
    }
    void Present() override {
        if (!timing) return;
        frameSeconds += std::chrono::duration<double>(Clock::now() - frameBegin).count();
        box2dSeconds += engine::PhysicsWorld::Get().box2dStepSeconds() - box2dBefore;
        ++frames;
    }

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

#pragma once
// Every test gets a fresh engine, a temporary data directory, a captured log, a seeded generator, a fixed
// 1/60 s clock and, on request, scripted input.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace velmora_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path dir;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Runs frames at the fixed headless rate (1/60 s of real time each).
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    std::filesystem::path ResourceDir() const;
    // The engine's input comes from this script from the first call on (fingers by default).
    engine::ScriptedInput& Script();

    TempDir dataDir;
    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engine;

private:
    std::shared_ptr<engine::ScriptedInput> script;
};

}  // namespace velmora_test

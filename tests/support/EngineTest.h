#pragma once
// Every test gets a fresh engine, a temporary data directory, a captured log and a seeded generator.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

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

    TempDir dataDir;
    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace velmora_test

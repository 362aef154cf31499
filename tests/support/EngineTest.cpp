/*
 * Gives engine tests a repeatable base: a scratch directory with an unused random name, an engine
 * pointed at it, a fixed random seed, and time that advances only when a test steps it.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <random>
#include <string>

namespace velmora_test {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    do {
        dir = base / ("velmora-test-" + std::to_string(rd()));
    } while (std::filesystem::exists(dir));
    std::filesystem::create_directories(dir);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

EngineTest::EngineTest() : engine(std::make_unique<engine::Engine>()) {
    engine->dataDirectory = dataDir.path();
    engine::Random::InitState(12345);
}

// Reset here because members die in reverse order, which would release the script before the
// engine.
EngineTest::~EngineTest() { engine.reset(); }

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Frame(1.0 / 60.0);
}

void EngineTest::StepSeconds(double seconds) { Step(int(std::lround(seconds * 60.0))); }

engine::ScriptedInput& EngineTest::Script() {
    if (!script) script = engine::ScriptedInput::Install();
    return *script;
}

std::filesystem::path EngineTest::ResourceDir() const { return VELMORA_RESOURCE_DIR; }

}  // namespace velmora_test

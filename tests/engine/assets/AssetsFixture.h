#pragma once
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "tests/support/EngineTest.h"

#include <fstream>

namespace velmora_test {

// A resource folder of its own, filled by the test.
class AssetsTest : public EngineTest {
protected:
    AssetsTest() { engine::Resources::SetRoot(resources.path()); }
    void Write(const std::string& relativePath, const std::string& text) {
        auto file = resources.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    TempDir resources;
};

}  // namespace velmora_test

// The engine's own small documents: physics materials (loaded as resources) and the application's
// configuration ("Json/Application"). The first byte picks.
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: 00 resources/PhysicsMaterials/*.json resources/Terrain/PhysicsMaterials/*.json
// seeds: 01 resources/Json/Application.json
#include "engine/app/Application.h"
#include "engine/json/Record.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] & 1) {
        engine::LogCapture quiet;
        engine::ApplicationConfig config;
        engine::FromJson(velmora_fuzz::Text(data + 1, size - 1), config, "Json/Application");
    } else {
        velmora_fuzz::LoadAsResource<engine::PhysicsMaterial2D>(data + 1, size - 1, "PhysicsMaterials/Fuzz", ".json");
    }
    return 0;
}

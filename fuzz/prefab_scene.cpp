// Prefab and scene documents with every component type of the engine and the game registered: parsed,
// built into objects, references resolved, then torn down. The first byte picks prefab or scene.
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: 00 resources/Prefabs/**/*.json resources/PopUps/**/*.json
// seeds: 01 resources/Scenes/*.json
#include "engine/assets/Prefab.h"
#include "fuzz/FuzzSupport.h"
#include "game/startup/GameSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const bool registered = (velmora::RegisterAllComponentTypes(), true);
    (void)registered;
    velmora_fuzz::FuzzWorld world;
    world.Write(data[0] & 1 ? "Scenes/Fuzz.json" : "Prefabs/Fuzz.json", data + 1, size - 1);
    if (data[0] & 1) engine::LoadSceneDocument("Fuzz");
    else engine::Instantiate("Prefabs/Fuzz");
    return 0;
}

// The terrain's documents (noise lists, custom blocks, item rules, mesh layers), loaded as resources. The
// first byte picks the kind.
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: 00 resources/Terrain/Noise/*.json
// seeds: 01 resources/Terrain/Blocks/*.json
// seeds: 02 resources/Terrain/Items/*.json
// seeds: 03 resources/Terrain/Meshes/*.json
#include "fuzz/FuzzSupport.h"
#include "game/terrain/blocks/CustomBlock.h"
#include "game/terrain/items/ItemGenerator.h"
#include "game/terrain/mesh/MeshStructure.h"
#include "game/terrain/noise/NoiseList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    using namespace velmora_fuzz;
    switch (data[0] % 4) {
        case 0: LoadAsResource<Hillforge2D::NoiseList>(data + 1, size - 1, "Terrain/Noise/Fuzz", ".json"); break;
        case 1: LoadAsResource<Hillforge2D::CustomBlock>(data + 1, size - 1, "Terrain/Blocks/Fuzz", ".json"); break;
        case 2: LoadAsResource<Hillforge2D::ItemGenerator>(data + 1, size - 1, "Terrain/Items/Fuzz", ".json"); break;
        default: LoadAsResource<Hillforge2D::MeshStructure>(data + 1, size - 1, "Terrain/Meshes/Fuzz", ".json"); break;
    }
    return 0;
}

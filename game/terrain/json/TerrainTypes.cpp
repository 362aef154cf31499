/*
 * Registers three terrain components with the engine's ComponentTypes, each under a fixed string.
 * CarManager's string leaves out its HillforgeGenerator qualifier, so the string and the C++ name
 * differ there.
 */
#include "game/terrain/TerrainTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/terrain/generator/Hillforge.h"
#include "game/terrain/json/TerrainCodecs.h"
#include "game/terrain/samples/CarManager.h"
#include "game/terrain/samples/CustomGenerationExample.h"

namespace Hillforge2D {

void RegisterTerrainComponents() {
    engine::ComponentTypes::Register<Hillforge>("Hillforge");
    engine::ComponentTypes::Register<CustomGenerationExample>("CustomGenerationExample");
    engine::ComponentTypes::Register<HillforgeGenerator::CarManager>("CarManager");
}

}  // namespace Hillforge2D

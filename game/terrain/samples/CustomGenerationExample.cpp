/*
 * Keeps a reference to the terrain it is handed and attaches empty handlers, which show the
 * argument each event passes to a listener.
 */
#include "game/terrain/samples/CustomGenerationExample.h"

#include "game/terrain/generator/Hillforge.h"

namespace Hillforge2D {

void CustomGenerationExample::InitiateGeneration(Hillforge& hillforge) {
    terrain = &hillforge;
    hillforge.on_generation.subscribe([](int32_t) {});
    hillforge.on_generation_over.subscribe([](Block&) {});
    hillforge.on_item_generated.subscribe([](const ItemGenerationData&) {});
}

}  // namespace Hillforge2D

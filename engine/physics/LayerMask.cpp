/*
 * Turns layer names into a bit mask, one bit per known layer: layers 0 and 3 give 1 | 8 = 9.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace engine {

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = Layers::NameToLayer(name);
        if (layer < 0) Log::Error("LayerMask: no layer is named '{}'", name);
        else mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine

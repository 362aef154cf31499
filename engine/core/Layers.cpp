/*
 * Keeps one process-wide table of layer names, indexed by layer number, with lookups in both
 * directions.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}
}  // namespace

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < Count) Names()[size_t(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Slots 6 to 31 start unnamed, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (Names()[size_t(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // Static because a reference to it is returned.
    static const std::string none;
    return layer >= 0 && layer < Count ? Names()[size_t(layer)] : none;
}

}  // namespace engine

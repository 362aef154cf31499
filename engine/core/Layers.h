#pragma once
// The project's named layers (0..31). The game names its layers once at start; documents use names.
#include <string>
#include <string_view>

namespace engine {

namespace Layers {
constexpr int Count = 32;
void Define(int layer, std::string name);
int NameToLayer(std::string_view name);  // -1 when no layer has that name
const std::string& LayerToName(int layer);  // "" when unnamed
}  // namespace Layers

}  // namespace engine

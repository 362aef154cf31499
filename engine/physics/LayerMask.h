#pragma once
// Bit masks over the named layers of engine::Layers (bit i stands for layer i).
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine::LayerMask {

uint32_t GetMask(std::initializer_list<std::string_view> layerNames);  // unknown names are logged and left out
inline constexpr uint32_t Everything = 0xFFFFFFFFu;

}  // namespace engine::LayerMask

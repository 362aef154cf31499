#pragma once
// The designer's list of noise layers and base slope; a terrain starts from one ("Terrain/Noise/Hills").
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/terrain/noise/NoiseSample.h"

namespace Hillforge2D {

struct NoiseList : engine::Asset {
    std::vector<std::shared_ptr<NoiseSample>> samples;  // a document without a list leaves it empty
    float slope = 0;

    static void Fields(engine::FieldTable<NoiseList>& t);
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<NoiseList> LoadFile(const std::filesystem::path& file);
};

}  // namespace Hillforge2D

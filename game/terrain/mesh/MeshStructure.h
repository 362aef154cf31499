#pragma once
// The designer's stack of mesh layers, in drawing order ("Terrain/Meshes/Hills").
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/terrain/mesh/MeshGenerator.h"

namespace Hillforge2D {

struct MeshStructure : engine::Asset {
    std::vector<MeshGenerator> meshes{MeshGenerator("mesh 0")};  // a document without a list keeps this one

    static void Fields(engine::FieldTable<MeshStructure>& t);
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<MeshStructure> LoadFile(const std::filesystem::path& file);
};

}  // namespace Hillforge2D

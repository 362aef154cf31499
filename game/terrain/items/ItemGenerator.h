#pragma once
// The designer's asset holding one item rule ("Terrain/Items/Rocks"); the rule takes the asset's name.
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/assets/Resources.h"
#include "game/terrain/items/ItemSet.h"

namespace Hillforge2D {

struct ItemGenerator : engine::Asset {
    ItemSet itemset;

    static void Fields(engine::FieldTable<ItemGenerator>& t);
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<ItemGenerator> LoadFile(const std::filesystem::path& file);
};

}  // namespace Hillforge2D

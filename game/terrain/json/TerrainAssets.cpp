// The terrain's designer assets are JSON documents read through their field tables. A fault in one is
// logged with the file and place, and the rest of the document still loads.
#include <array>

#include "engine/assets/AssetFields.h"
#include "game/terrain/blocks/CustomBlock.h"
#include "game/terrain/items/ItemGenerator.h"
#include "game/terrain/json/TerrainCodecs.h"
#include "game/terrain/mesh/MeshStructure.h"
#include "game/terrain/noise/NoiseList.h"

namespace Hillforge2D {

namespace {
constexpr std::array<std::string_view, 1> json_only{".json"};

template <class T>
std::shared_ptr<T> load_document(const std::filesystem::path& file) {
    auto text = engine::TextAsset::LoadFile(file);
    if (!text) return nullptr;
    engine::JsonDocument doc;
    if (!doc.Parse(text->text, file.string())) return nullptr;
    auto asset = std::make_shared<T>();
    engine::ReadContext context(file.string(), true);
    engine::FieldTable<T>::Of().Read(engine::JsonIn(&doc.value(), context, ""), *asset);
    return asset;
}
}  // namespace

std::span<const std::string_view> NoiseList::Extensions() { return json_only; }
std::shared_ptr<NoiseList> NoiseList::LoadFile(const std::filesystem::path& file) {
    return load_document<NoiseList>(file);
}

std::span<const std::string_view> MeshStructure::Extensions() { return json_only; }
std::shared_ptr<MeshStructure> MeshStructure::LoadFile(const std::filesystem::path& file) {
    return load_document<MeshStructure>(file);
}

std::span<const std::string_view> ItemGenerator::Extensions() { return json_only; }
std::shared_ptr<ItemGenerator> ItemGenerator::LoadFile(const std::filesystem::path& file) {
    auto generator = load_document<ItemGenerator>(file);
    if (generator) generator->itemset.name = file.stem().string();  // a rule is known by its asset's name
    return generator;
}

std::span<const std::string_view> CustomBlock::Extensions() { return json_only; }
std::shared_ptr<CustomBlock> CustomBlock::LoadFile(const std::filesystem::path& file) {
    auto block = load_document<CustomBlock>(file);
    if (block) block->validate();
    return block;
}

}  // namespace Hillforge2D

/*
 * Maps resource paths to files under one root folder, reads text files and keeps the cache of
 * loaded assets. A load asks the cache first, then Locate, then the type's own loader, and stores
 * only what loaded. Cache entries are keyed by type and path together, so one path can be held as
 * both a TextAsset and a Prefab.
 */
#include "engine/assets/Resources.h"

#include <array>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "resources";
    return root;
}

// A resource path is relative and stays inside the root: no "..", no absolute paths.
bool IsSafeResourcePath(std::string_view path) {
    // Backslashes are refused because some platforms don't treat them as separators, and the loop
    // below would then see "..\x" as a single part. Only a whole ".." part is refused; "a..b"
    // passes.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}
}  // namespace

std::span<const std::string_view> TextAsset::Extensions() {
    static constexpr std::array<std::string_view, 3> exts{".json", ".txt", ".csv"};
    return exts;
}

std::shared_ptr<TextAsset> TextAsset::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read {}", file.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    asset->text = text.str();
    return asset;
}

std::shared_ptr<Asset> AssetCache::Find(std::type_index type, const std::string& path) const {
    auto it = entries.find({type, path});
    return it == entries.end() ? nullptr : it->second;
}

void AssetCache::Store(std::type_index type, const std::string& path, std::shared_ptr<Asset> asset) {
    entries[{type, path}] = std::move(asset);
}

bool AssetCache::ReportMissingOnce(std::type_index type, const std::string& path) {
    // emplace reports false for a key already present, so a repeated failed load logs once per
    // type and path.
    return missing.emplace(Key{type, path}, true).second;
}

size_t AssetCache::UnloadUnused() {
    // A count of 1 is the cache's own pointer. An asset held only by another unused asset may
    // survive until a later call.
    return std::erase_if(entries, [](const auto& e) { return e.second.use_count() == 1; });
}

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
const std::filesystem::path& Resources::Root() { return RootPath(); }

std::optional<std::filesystem::path> Resources::Locate(std::string_view path, std::span<const std::string_view> exts) {
    if (!IsSafeResourcePath(path)) {
        Log::Error("Resource path refused: '{}'", path);
        return std::nullopt;
    }
    for (std::string_view ext : exts) {
        // The ending is appended, not replaced, so "v1.2" becomes "v1.2.json". The first ending
        // that exists wins.
        std::filesystem::path file = RootPath() / (std::string(path) + std::string(ext));
        // With an error code the check answers false instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

size_t Resources::UnloadUnusedAssets() {
    Engine* engine = Engine::CurrentOrNull();
    AssetCache* cache = engine ? engine->GetModule<AssetCache>() : nullptr;
    return cache ? cache->UnloadUnused() : 0;
}

}  // namespace engine

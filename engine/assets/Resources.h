#pragma once
// Content addressed by path without extension ("Json/Settings" -> resources/Json/Settings.json). Each asset
// type names its file endings in preference order and how to load one file; loads are cached per engine.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    std::string path;  // the resource path it was loaded from
};

// Plain text: JSON documents, translations, configuration.
class TextAsset : public Asset {
public:
    std::string text;
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<TextAsset> LoadFile(const std::filesystem::path& file);
};

class AssetCache : public EngineModule {
public:
    std::shared_ptr<Asset> Find(std::type_index type, const std::string& path) const;
    void Store(std::type_index type, const std::string& path, std::shared_ptr<Asset> asset);
    bool ReportMissingOnce(std::type_index type, const std::string& path);  // true the first time
    size_t UnloadUnused();  // drops what only the cache holds; answers how many
    size_t Size() const { return entries.size(); }

private:
    struct Key {
        std::type_index type;
        std::string path;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return k.type.hash_code() ^ std::hash<std::string>()(k.path); }
    };
    std::unordered_map<Key, std::shared_ptr<Asset>, KeyHash> entries;
    std::unordered_map<Key, bool, KeyHash> missing;
};

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // The first existing file for the path with one of the endings, if any. Paths leaving the root are refused.
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::span<const std::string_view> exts);

    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        AssetCache& cache = Engine::Current().GetOrAddModule<AssetCache>();
        std::string key(path);
        if (auto hit = cache.Find(typeid(T), key)) return std::static_pointer_cast<T>(hit);
        auto file = Locate(path, T::Extensions());
        if (!file) {
            if (cache.ReportMissingOnce(typeid(T), key)) Log::Error("Resource not found: {}", key);
            return nullptr;
        }
        std::shared_ptr<T> asset = T::LoadFile(*file);
        if (!asset) return nullptr;
        asset->path = key;
        cache.Store(typeid(T), key, asset);
        return asset;
    }

    static size_t UnloadUnusedAssets();
};

}  // namespace engine

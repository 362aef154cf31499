#pragma once
// What every fuzz target shares: one input is written as a file under a private resource root and loaded
// the way the game loads it, in a fresh engine, with the log captured (and dropped) instead of printed.
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velmora_fuzz {

class FuzzWorld {
public:
    FuzzWorld();
    ~FuzzWorld();
    // Writes the bytes as resources/<relative> (with its ending) and answers the file.
    std::filesystem::path Write(const std::string& relative, const uint8_t* data, size_t size) const;
    const std::filesystem::path& Root() const { return root; }
    engine::Engine& engine() { return *engine_; }

private:
    std::filesystem::path root;
    engine::LogCapture quiet;
    std::unique_ptr<engine::Engine> engine_;
};

// The input as the resource `path` + `ending`, loaded as a T through Resources (the cache is the fresh
// engine's, so every input is read anew).
template <class T> void LoadAsResource(const uint8_t* data, size_t size, const std::string& path, std::string_view ending) {
    FuzzWorld world;
    world.Write(path + std::string(ending), data, size);
    engine::Resources::Load<T>(path);
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace velmora_fuzz

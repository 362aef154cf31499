#pragma once
// A random device id kept in a small file, so every run of one install answers the same.
#include <filesystem>
#include <string>

namespace velmora {

// 32 lower-case hex digits.
std::string NewDeviceId();
bool IsDeviceId(const std::string& text);
// Reads the id from file, or makes one and writes it there; an empty path makes one that is not kept.
// A damaged file is logged and replaced.
std::string LoadOrCreateDeviceId(const std::filesystem::path& file);

}  // namespace velmora

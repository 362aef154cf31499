#pragma once
// File chores shared by the database and the key file.
#include <filesystem>
#include <optional>

namespace engine {

// Renames a damaged `file` to the first free "<name>.corrupt-<n>" beside it, so nothing is overwritten and the
// evidence survives; nullopt (logged) if it cannot be renamed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

}  // namespace engine

#pragma once
// Replays as files a player can keep and share. A file is outside input: it is read strictly, and a file
// that is not a whole replay of this game's physics is refused with what is wrong, never driven.
#include "game/drawing/DriveReplay.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct ReplayRead {
    std::optional<DriveReplay> replay;
    std::string error;  // names the source and what is wrong; empty when read
};

constexpr size_t kMaxReplayBytes = 32u << 20;  // far above a long drive's recording

// `source` names the text in messages (the file's path).
ReplayRead ParseReplay(std::string_view text, const std::string& source);
ReplayRead ReadReplayFile(const std::filesystem::path& path);
// Seals the replay's checksum and writes it whole (through a temporary file); answers the failure, or "".
std::string WriteReplayFile(DriveReplay replay, const std::filesystem::path& path);

}  // namespace velmora

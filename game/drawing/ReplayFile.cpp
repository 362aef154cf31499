/*
 * Reads and writes replays as JSON files. ReadReplayFile checks the path and size, loads the bytes
 * and passes them to ParseReplay, which refuses at the first stage that fails: size, JSON, physics
 * version, required members, field values, then the replay as a whole. A refusal carries no replay
 * and a message that starts with the source. WriteReplayFile seals its own copy, writes it beside
 * the target and renames it into place.
 */
#include "game/drawing/ReplayFile.h"

#include "engine/json/Codecs.h"
#include "engine/json/JsonValue.h"
#include "engine/json/Record.h"

#include <fmt/format.h>

#include <climits>
#include <fstream>
#include <sstream>

namespace velmora {
namespace {

constexpr const char* kRequired[] = {"format", "physicsVersion", "level", "map", "carId", "seed", "commands", "result", "steps", "checksum"};

ReplayRead Refuse(const std::string& source, const std::string& problem) { return {std::nullopt, source + ": " + problem}; }

}  // namespace

ReplayRead ParseReplay(std::string_view text, const std::string& source) {
    // Tested here as well as in ReadReplayFile, because a caller may pass text that never came
    // from a file.
    if (text.size() > kMaxReplayBytes) return Refuse(source, "it is too large to be a replay");
    engine::JsonDocument doc;
    if (!doc.Parse(text, source)) return Refuse(source, "it is not a replay: its text is not valid JSON");
    engine::ReadContext context(source, /*reportUnknownFields=*/true);
    engine::JsonIn root(&doc.value(), context, "");
    if (!root.IsObject()) return Refuse(source, "it is not a replay: it holds no object");
    // The version is told first: a file of another physics may well lack or differ in the rest for that alone.
    engine::JsonIn format = root.Member("format"), version = root.Member("physicsVersion");
    int64_t made = 0;
    // The int32 bounds make the later cast to int lossless. A version that is no number or lies
    // outside them falls through to the general checks below.
    if (format.IsString() && format.String() == DriveReplay::kFormat && version.IsNumber() &&
        version.IntegerWithin(INT32_MIN, INT32_MAX, made) && made != DriveReplay::kPhysicsVersion) {
        // A default replay carrying just the foreign version lets ReplayProblem word this refusal,
        // as it does the one at the end.
        DriveReplay other;
        other.physicsVersion = int(made);
        return Refuse(source, ReplayProblem(other));
    }
    for (const char* key : kRequired)
        if (root.Member(key).IsMissing()) return Refuse(source, fmt::format("it is not a whole replay: '{}' is missing", key));
    DriveReplay replay;
    engine::FieldTable<DriveReplay>::Of().Read(root, replay);
    // Reading does not stop at the first bad value, so the message can give their number; a single
    // one is enough to refuse the file.
    if (context.ErrorCount() > 0)
        return Refuse(source, fmt::format("it is damaged: {} of its values are unknown, of the wrong kind or out of range "
                                          "(each is logged with its place)", context.ErrorCount()));
    // Values that are each well formed may still not fit together as a replay; an empty answer
    // means no problem was found.
    if (std::string problem = ReplayProblem(replay); !problem.empty()) return Refuse(source, problem);
    return {std::move(replay), ""};
}

ReplayRead ReadReplayFile(const std::filesystem::path& path) {
    const std::string source = path.string();
    std::error_code ec;
    // The overloads taking an error code report failure without throwing. A directory is refused
    // here too.
    if (!std::filesystem::is_regular_file(path, ec)) return Refuse(source, "there is no such file");
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return Refuse(source, "its size cannot be read: " + ec.message());
    // Tested before loading, so an oversized file is not pulled into memory.
    if (size > kMaxReplayBytes) return Refuse(source, "it is too large to be a replay");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened has its fail bit set without end-of-file, and is refused
    // here.
    if (!in && !in.eof()) return Refuse(source, "it cannot be read");
    return ParseReplay(text.str(), source);
}

std::string WriteReplayFile(DriveReplay replay, const std::filesystem::path& path) {
    replay.Seal();
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The block ends before the rename, so the stream is flushed and closed by then.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << engine::ToJson(replay) << '\n';
        if (!out) return fmt::format("{}: the replay could not be written", temporary.string());
    }
    std::error_code ec;
    // A failed write has already returned, so an earlier file at this path is replaced only by a
    // finished one.
    std::filesystem::rename(temporary, path, ec);
    if (ec) return fmt::format("{}: the replay could not be put in place: {}", path.string(), ec.message());
    return "";
}

}  // namespace velmora

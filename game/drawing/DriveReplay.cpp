/*
 * Defines the JSON fields of a recorded drive and decides whether a replay can be driven again.
 * ComputeChecksum hashes the record's own JSON, and ReplayProblem compares that with the stored
 * value among its other checks. Each check returns its complaint as text, and an empty string
 * means that nothing was found.
 */
#include "game/drawing/DriveReplay.h"

#include "engine/json/Codecs.h"
#include "engine/json/Record.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>

namespace velmora {
namespace {

// FNV-1a, 64 bits: it tells a damaged or edited file from a written one; it is no protection against forgery.
std::string Fnv1a(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    // Read as unsigned bytes: a negative char would be sign-extended and change the upper bits of
    // the hash as well.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return fmt::format("{:016x}", hash);
}

// Far beyond any road (an endless run of a thousand kilometres); beyond it Box2D's bounds would overflow.
constexpr float kMaxCoordinate = 1e6f;

bool Usable(float value) { return std::isfinite(value) && std::abs(value) <= kMaxCoordinate; }

std::string CommandProblem(const std::vector<LineCommandInfo>& commands) {
    uint32_t lastStep = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        const LineCommandInfo& c = commands[i];
        // Several commands may share a step: 5, 5, 9 passes, while 5, 9, 7 is refused at command
        // 2, counting from 0.
        if (c.step < lastStep) return fmt::format("command {} comes at step {}, before the one ahead of it (step {})", i, c.step, lastStep);
        if (!Usable(c.posX) || !Usable(c.posY) || !Usable(c.posZ) || !std::isfinite(c.time))
            return fmt::format("command {} has a position or time that is not a usable number", i);
        // Clear is the upper bound here, so a kind placed after it in the enum would be refused
        // until this test is changed.
        if (int(c.command) < 0 || int(c.command) > int(LineCommandType::Clear)) return fmt::format("command {} is of no known kind", i);
        lastStep = c.step;
    }
    return "";
}

}  // namespace

void ReplayResult::Fields(engine::FieldTable<ReplayResult>& t) {
    t.Add("distance", &ReplayResult::distance)
        .Add("coins", &ReplayResult::coins, {.min = 0})
        .Add("flips", &ReplayResult::flips, {.min = 0})
        .Add("stars", &ReplayResult::stars, {.min = 0, .max = 3})
        .Add("ending", &ReplayResult::ending);
}

void DriveReplay::Fields(engine::FieldTable<DriveReplay>& t) {
    t.Add("format", &DriveReplay::format)
        .Add("physicsVersion", &DriveReplay::physicsVersion)
        .Add("level", &DriveReplay::level, {.min = 0, .max = 9999})
        .Add("map", &DriveReplay::map, {.enumNames = true})
        .Add("carId", &DriveReplay::carId)
        .Add("carName", &DriveReplay::carName)
        .Add("seed", &DriveReplay::seed)
        .Add("difficultySegment", &DriveReplay::difficultySegment, {.min = -1, .max = 3})
        .Add("commands", &DriveReplay::commands)
        .Add("coinRewards", &DriveReplay::coinRewards)
        .Add("frameLengths", &DriveReplay::frameLengths)
        .Add("result", &DriveReplay::result)
        .Add("steps", &DriveReplay::steps)
        .Add("ghostParts", &DriveReplay::ghostParts, {.min = 0, .max = 64})
        .Add("ghost", &DriveReplay::ghost)
        .Add("checksum", &DriveReplay::checksum);
}

std::string DriveReplay::ComputeChecksum() const {
    DriveReplay contents = *this;
    // The checksum cannot be part of its own input. It is blanked on a copy, so the hash comes out
    // the same whether or not one is already stored.
    contents.checksum.clear();
    return Fnv1a(engine::ToJson(contents));
}

namespace {

std::string FrameLengthProblem(const std::vector<uint32_t>& lengths) {
    if (lengths.size() % 2 != 0) return "its frame lengths do not come in pairs of a length and a count";
    for (size_t i = 0; i < lengths.size(); i += 2) {
        // A length is held as the bit pattern of a float, which keeps it exact: the pair
        // 1056964608, 3 means 0.5 seconds, three times.
        float seconds = std::bit_cast<float>(lengths[i]);
        // A count of zero is refused as damage, and so is a length over one second. Pairs are
        // numbered from 1 in the message, so i = 4 is pair 3.
        if (!std::isfinite(seconds) || seconds < 0 || seconds > 1 || lengths[i + 1] == 0)
            return fmt::format("its frame lengths are damaged at pair {}", i / 2 + 1);
    }
    return "";
}

}  // namespace

// Returns the first problem only, so the order matters: format and physics version come before the
// checksum, and a replay from another version is reported as that and not as damaged.
std::string ReplayProblem(const DriveReplay& replay) {
    if (replay.format != DriveReplay::kFormat) return fmt::format("it is not a replay (format '{}', not '{}')", replay.format, DriveReplay::kFormat);
    if (replay.physicsVersion != DriveReplay::kPhysicsVersion)
        return fmt::format("it was made with physics version {}, and this game drives version {}: it would not drive the same",
                           replay.physicsVersion, DriveReplay::kPhysicsVersion);
    if (replay.checksum != replay.ComputeChecksum()) return "it is damaged: its checksum does not match its contents";
    if (std::string problem = CommandProblem(replay.commands); !problem.empty()) return problem;
    // Each part takes three values per sample: with 5 parts a sample is 15 values, so 45 pass and
    // 40 do not. Without parts the ghost must be empty, and that branch also keeps the remainder
    // from dividing by zero.
    if (replay.ghostParts > 0 ? replay.ghost.size() % (size_t(replay.ghostParts) * 3) != 0 : !replay.ghost.empty())
        return "its ghost poses do not come in whole samples";
    if (!std::isfinite(replay.result.distance)) return "its result's distance is not a finite number";
    if (std::string problem = FrameLengthProblem(replay.frameLengths); !problem.empty()) return problem;
    return "";
}

}  // namespace velmora

#pragma once
// One attempt as it can be driven again: what the drive was set up with (level or endless map, car, seed,
// the level's help), every stroke command with its fixed step, the result it came to, and the poses of the
// car's bodies for a ghost. The drive is deterministic for the same set-up and commands, so replaying the
// commands drives the same attempt; the physics version says which physics that holds for.
#include "engine/json/FieldTable.h"
#include "game/core/settings/MapType.h"
#include "game/drawing/LineCommandInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct ReplayResult {
    float distance = 0;
    int coins = 0;
    int flips = 0;
    int stars = 0;
    std::string ending;  // "finished", "failed", "crashed", "out of fuel"

    bool operator==(const ReplayResult&) const = default;
    static void Fields(engine::FieldTable<ReplayResult>& t);
};

struct DriveReplay {
    static constexpr const char* kFormat = "velmora-replay";
    // Raise it with every change that makes the same commands drive differently (car, road, world physics,
    // the fixed step): recordings of another version are refused rather than diverging.
    static constexpr int kPhysicsVersion = 2;
    static constexpr int kGhostEverySteps = 6;  // the ghost's poses are kept every this many fixed steps
    static constexpr float kGhostUnitsPerMetre = 100;  // and in centimetres
    static constexpr float kGhostUnitsPerDegree = 10;  // and tenths of a degree: a kept run stays small

    std::string format = kFormat;
    int physicsVersion = kPhysicsVersion;
    int level = 0;  // 0: an endless run
    MapType map = MapType::Earth;
    int carId = 0;
    std::string carName;         // the car's template, for people reading the file
    uint32_t seed = 0;
    int difficultySegment = -1;  // the level's help in force, as its value; -1: none
    std::vector<LineCommandInfo> commands;
    std::vector<int> coinRewards;  // the distance coin rewards paid on the way: paid once in a life, so a replay meets just these
    // Each frame's length from the set-up on, as pairs of a length (the bits of its seconds as a float, so it
    // comes back exact) and how many frames in a row took it: a drive's per-frame work follows its frames.
    std::vector<uint32_t> frameLengths;
    ReplayResult result;
    uint32_t steps = 0;          // fixed steps from the set-up to the result (a drive cut short: to the cut)
    int ghostParts = 0;          // bodies posed per sample
    std::vector<int32_t> ghost;  // per sample and body: x, y (centimetres), angle (tenths of a degree)
    std::string checksum;        // of everything above, as written

    // The checksum of the record's contents (its own checksum field left out).
    std::string ComputeChecksum() const;
    void Seal() { checksum = ComputeChecksum(); }
    bool IsEndless() const { return level == 0; }
    size_t GhostSamples() const { return ghostParts > 0 ? ghost.size() / (size_t(ghostParts) * 3) : 0; }

    static void Fields(engine::FieldTable<DriveReplay>& t);
};

// What is wrong with a replay's contents for this game (its version, checksum, commands, ghost), or "".
std::string ReplayProblem(const DriveReplay& replay);

}  // namespace velmora

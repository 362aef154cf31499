/*
 * Names the slot a best run is kept under, and decides whether a new run takes it.
 */
#include "game/level/BestRunData.h"

#include "engine/json/EnumNames.h"

#include <tuple>

namespace velmora {

std::string BestRunData::RunKey(int level, MapType map) {
    // Only numbers above zero are levels; zero or less falls through to the endless key.
    if (level > 0) return "Level" + std::to_string(level);
    return "Endless_" + std::string(engine::EnumToName(map).value_or("Map"));
}

bool IsBetterRun(const DriveReplay& candidate, const DriveReplay& kept) {
    const ReplayResult& a = candidate.result;
    const ReplayResult& b = kept.result;
    if (candidate.IsEndless()) return a.distance > b.distance;
    // Tuples compare from the left: 3 stars with 10 coins beat 2 stars with 50, and a full tie
    // keeps the old run.
    return std::tuple(a.stars, a.coins, a.distance) > std::tuple(b.stars, b.coins, b.distance);
}

}  // namespace velmora

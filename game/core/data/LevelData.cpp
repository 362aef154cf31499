/*
 * Adds up the play counts of the levels that have a record.
 */
#include "game/core/data/LevelData.h"

namespace velmora {

int LevelData::GetTotalPlayCount() const {
    int total = 0;
    for (const auto& [level, score] : levelDict) total += score.playCount;
    return total;
}

}  // namespace velmora

/*
 * Finds or makes the record of a map and totals the plays.
 */
#include "game/core/data/ScoreData.h"

namespace velmora {

PlayerScore& ScoreData::GetScoreData(MapType mType) {
    auto it = scoreDict.find(mType);
    // Built with its map, since a default PlayerScore would say Earth.
    if (it == scoreDict.end()) it = scoreDict.emplace(mType, PlayerScore(mType)).first;
    return it->second;
}

int ScoreData::GetTotalPlayCount() const {
    int total = 0;
    for (const auto& [map, score] : scoreDict) total += score.playCount;
    return total;
}

}  // namespace velmora

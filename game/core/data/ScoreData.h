#pragma once
// Best distance and play count per map.
#include "game/core/data/BaseData.h"
#include "game/core/settings/MapType.h"

#include "engine/json/FieldTable.h"

#include <map>

namespace velmora {

struct PlayerScore {
    MapType mapType = MapType::Earth;
    float maxDistance = 0;
    int playCount = 0;

    PlayerScore() = default;
    explicit PlayerScore(MapType mType) : mapType(mType) {}
    void UpdateMaxDistance(float distance) {
        if (distance > maxDistance) maxDistance = distance;
    }

    static void Fields(engine::FieldTable<PlayerScore>& t) {
        t.Add("mapType", &PlayerScore::mapType).Add("maxDistance", &PlayerScore::maxDistance).Add("playCount", &PlayerScore::playCount);
    }
};

class ScoreData : public BaseData {
public:
    std::map<MapType, PlayerScore> scoreDict;  // written keyed by the map's name

    // The map's record, made when missing.
    PlayerScore& GetScoreData(MapType mType);
    int GetTotalPlayCount() const;

    static void Fields(engine::FieldTable<ScoreData>& t) { t.Add("scoreDict", &ScoreData::scoreDict); }
};

}  // namespace velmora

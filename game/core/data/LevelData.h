#pragma once
// The player's level progress: the highest playable level and a record per level.
#include "game/core/data/BaseData.h"

#include "engine/json/FieldTable.h"

#include <map>

namespace velmora {

struct PlayerLevelScore {
    int playCount = 0;     // finished attempts
    int maxScore = 0;      // best whole distance of any finished attempt
    int starCount = 0;     // most stars in one successful attempt
    int firstSucceed = 0;  // playCount at the first success; 0 while never completed

    bool IsSucceed() const { return firstSucceed != 0; }
    void UpdateMaxScore(int score) {
        if (score > maxScore) maxScore = score;
    }

    static void Fields(engine::FieldTable<PlayerLevelScore>& t) {
        t.Add("playCount", &PlayerLevelScore::playCount)
            .Add("maxScore", &PlayerLevelScore::maxScore)
            .Add("starCount", &PlayerLevelScore::starCount)
            .Add("firstSucceed", &PlayerLevelScore::firstSucceed);
    }
};

class LevelData : public BaseData {
public:
    int currentLevel = 1;
    std::map<int, PlayerLevelScore> levelDict;  // written keyed by the level number as text

    // The level's record, made when missing: reading never fails.
    PlayerLevelScore& GetLevelScore(int level) { return levelDict[level]; }
    int GetTotalPlayCount() const;

    static void Fields(engine::FieldTable<LevelData>& t) {
        t.Add("currentLevel", &LevelData::currentLevel).Add("levelDict", &LevelData::levelDict);
    }
};

}  // namespace velmora

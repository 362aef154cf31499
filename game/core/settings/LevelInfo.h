/*
 * Describes a level as plain data that the field tables fill from JSON, with a lookup over its
 * targets. A level holds a list of targets, each pairing a kind with a number, and HasLevelTarget
 * relies on GetLevelTarget, so both agree on what counts as present.
 */
#pragma once
// One level of the catalogue "Json/Levels": its map, weather and targets.
#include "game/core/settings/MapType.h"

#include "engine/json/FieldTable.h"

#include <vector>

namespace velmora {

enum class WeatherType : int { Sunny = 0, Rainy = 1, Snowy = 2 };
enum class GameTargetType : int { Straight = 0, CollectCoins = 1, Flip = 2, DrawLimit = 3, TimeLimit = 4 };

struct LevelTarget {
    GameTargetType targetType = GameTargetType::Straight;
    int target = 0;

    static void Fields(engine::FieldTable<LevelTarget>& t) {
        t.Add("targetType", &LevelTarget::targetType).Add("target", &LevelTarget::target);
    }
};

class LevelInfo {
public:
    int levelId = 0;
    MapType mapType = MapType::Earth;
    WeatherType weatherType = WeatherType::Sunny;
    std::vector<LevelTarget> targetList;

    bool HasLevelTarget(GameTargetType targetType) const { return GetLevelTarget(targetType) != nullptr; }
    // If a kind is listed twice, the first entry wins. With CollectCoins 10 followed by
    // CollectCoins 20, the answer is the entry with 10. A kind that isn't listed gives null, and
    // the pointer stays valid only while targetList is unchanged.
    const LevelTarget* GetLevelTarget(GameTargetType targetType) const {
        for (const LevelTarget& target : targetList)
            if (target.targetType == targetType) return &target;
        return nullptr;
    }

    static void Fields(engine::FieldTable<LevelInfo>& t) {
        t.Add("levelId", &LevelInfo::levelId)
            .Add("mapType", &LevelInfo::mapType)
            .Add("weatherType", &LevelInfo::weatherType)
            .Add("targetList", &LevelInfo::targetList);
    }
};

}  // namespace velmora

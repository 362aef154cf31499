#pragma once
// One map: its place in the sequence, gravity, price and the photo finish that unlocks the next one.
#include "game/core/settings/MapType.h"

#include "engine/json/FieldTable.h"

#include <string>

namespace velmora {

struct MapInfo {
    int order = 0;  // the next map has order + 1
    MapType mapType = MapType::Earth;
    std::string title;
    float gravity = 0;  // magnitude; the world's gravity becomes (0, -gravity)
    int price = 0;      // coins to unlock; shown only when above 0
    float photoFinishDistance = 0;
    int levelRequirement = 0;  // Endless map: the level whose first win unlocks endless mode

    static void Fields(engine::FieldTable<MapInfo>& t) {
        t.Add("order", &MapInfo::order)
            .Add("mapType", &MapInfo::mapType)
            .Add("title", &MapInfo::title)
            .Add("gravity", &MapInfo::gravity, {.min = 0, .max = 100})
            .Add("price", &MapInfo::price, {.min = 0, .max = 1e9})
            .Add("photoFinishDistance", &MapInfo::photoFinishDistance, {.min = 0, .max = 1e7})
            .Add("levelRequirement", &MapInfo::levelRequirement, {.min = 0, .max = 1e6});
    }
};

}  // namespace velmora

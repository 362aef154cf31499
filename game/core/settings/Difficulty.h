#pragma once
// Layout of an endless obstacle gate from some gate number on.
#include "engine/json/FieldTable.h"

namespace velmora {

struct Difficulty {
    float GapDistance = 0;     // opening between the two halves of a gate
    float PositionY = 0;       // largest vertical shift of a gate
    float DistanceToPrev = 0;  // horizontal distance from the previous gate

    Difficulty() = default;
    Difficulty(float gapDist, float posY, float distToPrev) : GapDistance(gapDist), PositionY(posY), DistanceToPrev(distToPrev) {}

    static void Fields(engine::FieldTable<Difficulty>& t) {
        t.Add("GapDistance", &Difficulty::GapDistance, {.min = 0, .max = 1e4})
            .Add("PositionY", &Difficulty::PositionY, {.min = -1e4, .max = 1e4})
            .Add("DistanceToPrev", &Difficulty::DistanceToPrev, {.min = 0, .max = 1e5});
    }
};

}  // namespace velmora

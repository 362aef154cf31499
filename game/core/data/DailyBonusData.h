#pragma once
// The daily bonus streak, kept inside the common player record.
#include "engine/json/FieldTable.h"

namespace velmora {

struct DailyBonusData {
    int lastDailyBonusDayOfYear = 0;  // 1..366; 0 while none was claimed
    int lastDailyBonusIndex = 0;

    static void Fields(engine::FieldTable<DailyBonusData>& t) {
        t.Add("lastDailyBonusDayOfYear", &DailyBonusData::lastDailyBonusDayOfYear)
            .Add("lastDailyBonusIndex", &DailyBonusData::lastDailyBonusIndex);
    }
};

}  // namespace velmora

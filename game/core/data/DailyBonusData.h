#pragma once
// The daily bonus streak, kept inside the common player record. A stored streak that does not read
// cleanly (a wrong type, a day outside the calendar) is logged and starts again: the rest of the record
// it sits in is kept.
#include "engine/json/FieldTable.h"

namespace velmora {

struct DailyBonusData {
    static constexpr int MAX_STREAK_INDEX = 100000;  // far beyond any player's run of days

    int lastDailyBonusDayOfYear = 0;  // 1..366; 0 while none was claimed
    int lastDailyBonusIndex = 0;

    static void Fields(engine::FieldTable<DailyBonusData>& t) {
        t.Add("lastDailyBonusDayOfYear", &DailyBonusData::lastDailyBonusDayOfYear, {.min = 0, .max = 366})
            .Add("lastDailyBonusIndex", &DailyBonusData::lastDailyBonusIndex, {.min = 0, .max = MAX_STREAK_INDEX});
    }
};

}  // namespace velmora

template <> struct engine::FieldCodec<velmora::DailyBonusData, void> {
    static void Read(const JsonIn& in, velmora::DailyBonusData& v);
    static void Write(JsonOut out, const velmora::DailyBonusData& v, FieldOptions) {
        FieldTable<velmora::DailyBonusData>::Of().Write(out, v);
    }
};

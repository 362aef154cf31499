#include "game/core/data/DailyBonusData.h"

#include "engine/core/Log.h"

namespace engine {

// Read on a context of its own, so that its faults stay out of the record around it.
void FieldCodec<velmora::DailyBonusData, void>::Read(const JsonIn& in, velmora::DailyBonusData& v) {
    if (in.IsMissing() || in.IsNull()) return;
    ReadContext own(in.context().source);
    velmora::DailyBonusData read;
    FieldTable<velmora::DailyBonusData>::Of().Read(JsonIn(in.raw(), own, in.path()), read);
    if (own.ErrorCount() == 0) {
        v = read;
        return;
    }
    v = {};
    Log::Error("{} at {}: the daily bonus streak is not valid; it starts again from day 1", in.context().source,
               in.path());
}

}  // namespace engine

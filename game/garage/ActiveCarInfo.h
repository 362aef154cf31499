#pragma once
// The player's selection: which car drives and in which paint. Copies are deep, so the garage can browse
// on its own copy without touching the stored one.
#include "game/core/data/OptionalRecordCodec.h"
#include "game/core/settings/CarColorInfo.h"
#include "game/core/settings/Constants.h"

#include "engine/json/FieldTable.h"

#include <optional>

namespace velmora {

struct ActiveCarInfo {
    static constexpr int DEFAULT_CAR_ID = Constants::CAR_ID_MINI;  // every player owns it

    int activeCarId = DEFAULT_CAR_ID;
    std::optional<CarColorInfo> colorInfo;  // none: the car's unpainted look

    static void Fields(engine::FieldTable<ActiveCarInfo>& t) {
        t.Add("activeCarId", &ActiveCarInfo::activeCarId).Add("colorInfo", &ActiveCarInfo::colorInfo);
    }
};

}  // namespace velmora

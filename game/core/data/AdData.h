#pragma once
// Advertising state kept for the player; nothing changes it after it is made.
#include "game/core/data/BaseData.h"

#include "engine/json/FieldTable.h"

#include <string>

namespace velmora {

class AdData : public BaseData {
public:
    AdData();

    int interstitialLevel = 1;
    std::string interstitialTime;  // when the record was made, ISO 8601 in UTC
    int lastAdShowedSession = 0;

    static void Fields(engine::FieldTable<AdData>& t) {
        t.Add("interstitialLevel", &AdData::interstitialLevel)
            .Add("interstitialTime", &AdData::interstitialTime)
            .Add("lastAdShowedSession", &AdData::lastAdShowedSession);
    }
};

}  // namespace velmora

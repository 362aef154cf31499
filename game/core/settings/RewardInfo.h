#pragma once
// Coins paid along the road and by the daily bonus ladder.
#include "engine/json/FieldTable.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

struct CoinReward {
    int Id = 0;
    int Distance = 0;  // where along the road the reward is placed
    int Amount = 0;

    static void Fields(engine::FieldTable<CoinReward>& t) {
        t.Add("Id", &CoinReward::Id).Add("Distance", &CoinReward::Distance, {.min = 0, .max = 1e7})
            .Add("Amount", &CoinReward::Amount, {.min = 0, .max = VelmoraConstants::COIN_MAX});
    }
};

struct DailyBonusInfo {
    int Day = 0;  // 1 for the first day of a streak
    int Amount = 0;

    static void Fields(engine::FieldTable<DailyBonusInfo>& t) {
        t.Add("Day", &DailyBonusInfo::Day).Add("Amount", &DailyBonusInfo::Amount, {.min = 0, .max = VelmoraConstants::COIN_MAX});
    }
};

}  // namespace velmora

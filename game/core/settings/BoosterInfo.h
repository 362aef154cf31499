#pragma once
// A booster offered on a button: two are the same booster when their type and amount are equal.
#include "engine/json/FieldTable.h"

namespace velmora {

enum class BoosterType : int { Magnet = 0, Fuel = 1 };

struct BoosterInfo {
    BoosterType boosterType = BoosterType::Magnet;
    int amount = 0;  // fuel units for Fuel
    int price = 0;   // coins

    bool IsSameBooster(const BoosterInfo& other) const {
        return boosterType == other.boosterType && amount == other.amount;
    }

    static void Fields(engine::FieldTable<BoosterInfo>& t) {
        t.Add("boosterType", &BoosterInfo::boosterType)
            .Add("amount", &BoosterInfo::amount)
            .Add("price", &BoosterInfo::price);
    }
};

}  // namespace velmora

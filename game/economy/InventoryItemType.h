#pragma once
// The two consumables. Stored keys use the names ("Inventory_Coin").
#include "engine/json/EnumNames.h"

#include <utility>

namespace velmora {

enum class InventoryItemType : int { Coin = 0, Fuel = 1 };

}  // namespace velmora

template <> struct engine::EnumNames<velmora::InventoryItemType> {
    static constexpr std::pair<velmora::InventoryItemType, const char*> entries[] = {
        {velmora::InventoryItemType::Coin, "Coin"}, {velmora::InventoryItemType::Fuel, "Fuel"}};
};

#pragma once
// One counted consumable, always between 0 and its cap, stored under "Inventory_" + its name.
#include "game/economy/InventoryItemType.h"

#include "engine/prefs/ObscuredInt.h"

#include <string>

namespace velmora {

class InventoryItem {
public:
    // Reads the stored amount, if any, through the clamp.
    InventoryItem(InventoryItemType type, int maxValue);

    InventoryItemType Type;
    std::string PrefKey;

    int MaxValue() const { return maxValue; }
    // A lowered cap also cuts the amount, so nothing ever holds more than the cap.
    void SetMaxValue(int cap);
    int Value() const { return val; }
    void SetValue(int value);  // clamped into 0..MaxValue

    void Load();
    void Save(bool forceSave);
    void IncreaseValue(int amount);
    void DecreaseValue(int amount);
    void FullInventoryItem() { SetValue(MaxValue()); }

private:
    void SetClamped(long long value);

    engine::ObscuredInt maxValue;
    engine::ObscuredInt val;
};

}  // namespace velmora

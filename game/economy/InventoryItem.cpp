/*
 * Keeps one item's amount within its cap and moves it to and from the secure preferences. Every
 * change of the amount, loading included, goes through SetClamped.
 */
#include "game/economy/InventoryItem.h"

#include "game/core/settings/CorvaneConstants.h"

#include "engine/prefs/SecurePrefs.h"

#include <algorithm>

namespace velmora {

InventoryItem::InventoryItem(InventoryItemType type, int cap)
    : Type(type),
      PrefKey(std::string(CorvaneConstants::PLAYERPREFS_INVENTORY_PREFIX) +
              std::string(engine::EnumToName(type).value_or("Unknown"))),
      maxValue(std::max(0, cap)) {
    // Runs in the body because it needs both the key and the cap set above.
    Load();
}

void InventoryItem::SetMaxValue(int cap) {
    maxValue = std::max(0, cap);
    SetValue(Value());
}

void InventoryItem::SetValue(int value) { SetClamped(value); }

// Sums run in 64 bits so a huge amount cannot wrap around before the clamp.
void InventoryItem::SetClamped(long long value) { val = int(std::clamp<long long>(value, 0, MaxValue())); }

void InventoryItem::Load() {
    // Without a stored key the current amount stays.
    if (engine::SecurePrefs::HasKey(PrefKey)) SetValue(engine::SecurePrefs::GetInt(PrefKey));
}

// Without forceSave the value is set but not flushed, so a caller can save several items and flush
// once.
void InventoryItem::Save(bool forceSave) {
    engine::SecurePrefs::SetInt(PrefKey, Value());
    if (forceSave) engine::SecurePrefs::Save();
}

// With a cap of 100, adding 10 to 95 gives 100; taking 8 from 5 gives 0.
void InventoryItem::IncreaseValue(int amount) { SetClamped((long long)Value() + amount); }

void InventoryItem::DecreaseValue(int amount) { SetClamped((long long)Value() - amount); }

}  // namespace velmora

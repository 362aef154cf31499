/*
 * Holds the items by type, changes their amounts, tells the subscribers and stores the result.
 * Items have to be added before they can be read or changed. Start loads the stored amounts and
 * then marks the manager ready, which is what allows SaveData to write. While heldCoins has a
 * value, the live coin count and the stored one may differ until ReleaseCoins brings them
 * together.
 */
#include "game/economy/InventoryManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/SecurePrefs.h"

#include <climits>

namespace velmora {
namespace {

std::string_view NameOf(InventoryItemType type) { return engine::EnumToName(type).value_or("Unknown"); }

}  // namespace

void InventoryManager::Start() {
    LoadData();
    SetManagerReady();
}

// The map keeps its own copy, so later changes to the caller's item have no effect here.
void InventoryManager::AddInventoryItem(const InventoryItem& item) {
    if (!inventoryItems.emplace(item.Type, item).second)
        engine::Log::Error("InventoryManager :: AddInventoryItem :: {} was added already", NameOf(item.Type));
}

const InventoryItem* InventoryManager::Find(InventoryItemType iType) const {
    auto it = inventoryItems.find(iType);
    if (it != inventoryItems.end()) return &it->second;
    engine::Log::Error("InventoryManager :: no inventory item {}", NameOf(iType));
    return nullptr;
}

int InventoryManager::GetInventoryItem(InventoryItemType iType) const {
    const InventoryItem* item = Find(iType);
    return item ? item->Value() : 0;
}

InventoryItem* InventoryManager::GetIntentoryItem(InventoryItemType iType) {
    // Shares the lookup and its error log with the const path; the cast is sound because this
    // method is not const.
    return const_cast<InventoryItem*>(Find(iType));
}

void InventoryManager::IncreaseInventoryItem(InventoryItemType iType, int amount) {
    InventoryItem* item = GetIntentoryItem(iType);
    if (!item) return;
    const int oldValue = item->Value();
    item->IncreaseValue(amount);
    // Compares the clamped results, so adding coins at the cap or taking them at 0 raises no
    // event.
    if (item->Value() != oldValue) NotifyDelegates(iType, item->Value(), oldValue);
}

void InventoryManager::DecreaseInventoryItem(InventoryItemType iType, int amount) {
    // Negating INT_MIN would overflow; INT_MAX comes to the same clamped amount.
    IncreaseInventoryItem(iType, amount == INT_MIN ? INT_MAX : -amount);
}

// A type never added counts as 0, so it passes only for amounts of 0 or less.
bool InventoryManager::CheckInventoryItem(InventoryItemType iType, int amount) const {
    return GetInventoryItem(iType) >= amount;
}

void InventoryManager::FullInventoryItem(InventoryItemType iType, int maxValue) {
    InventoryItem* item = GetIntentoryItem(iType);
    if (!item) return;
    const int oldValue = item->Value();  // before a lowered cap cuts it
    if (maxValue != -1) item->SetMaxValue(maxValue);
    item->FullInventoryItem();
    NotifyDelegates(iType, item->Value(), oldValue);
}

void InventoryManager::NotifyDelegates(InventoryItemType iType, int value, int oldValue) {
    InventoryRefreshed.Raise([&](IInventorySubscriber& s) { s.InventoryRefreshed(iType, value, oldValue); });
}

void InventoryManager::LoadData() {
    for (auto& [type, item] : inventoryItems) item.Load();
}

void InventoryManager::SaveData() {
    // Before the stored amounts are loaded, a save could overwrite them with starting values.
    if (!IsReady()) return;
    for (auto& [type, item] : inventoryItems) {
        if (type != InventoryItemType::Coin || !heldCoins) {
            item.Save(false);
            continue;
        }
        // A copy has the same key, so the held amount is stored while the live count stays
        // untouched. With 500 held and 620 on the counter, 500 is written.
        InventoryItem kept = item;  // what the coins were when held, whatever came meanwhile
        kept.SetValue(*heldCoins);
        kept.Save(false);
    }
    // One flush for all items, since each was saved without forcing it.
    engine::SecurePrefs::Save();
}

void InventoryManager::HoldCoins() {
    // A second hold keeps the first amount, so coins counted up in between are not taken as the
    // real ones.
    if (!heldCoins) heldCoins = GetInventoryItem(InventoryItemType::Coin);
}

void InventoryManager::ReleaseCoins() {
    if (!heldCoins) return;
    int held = *heldCoins;
    // Cleared before the event, so a subscriber that saves in response stores the live amount, by
    // then equal to the held one.
    heldCoins.reset();
    InventoryItem* coins = GetIntentoryItem(InventoryItemType::Coin);
    if (!coins || coins->Value() == held) return;
    const int oldValue = coins->Value();
    coins->SetValue(held);
    // Going from 620 back to 500 is announced as new 500, old 620, so counters follow.
    NotifyDelegates(InventoryItemType::Coin, coins->Value(), oldValue);
}

}  // namespace velmora

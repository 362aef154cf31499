#pragma once
// Coins and fuel: every earning, spending and fuel change goes through here, and every change of an
// amount is announced to the subscribers.
#include "game/core/SingletonComponent.h"
#include "game/core/Subscribers.h"
#include "game/economy/InventoryItem.h"

#include <map>
#include <optional>

namespace velmora {

class InventoryManager : public SingletonComponent<InventoryManager> {
public:
    // Raised with (type, new amount, old amount).
    ListenerList<IInventorySubscriber> InventoryRefreshed;

    void Start() override;

    // A type added twice keeps the first item (logged).
    void AddInventoryItem(const InventoryItem& item);
    int GetInventoryItem(InventoryItemType iType) const;      // the amount; 0 (logged) for a type never added
    InventoryItem* GetIntentoryItem(InventoryItemType iType);  // the item itself, or null
    // Negative amounts subtract; raises the event only when the amount changed.
    void IncreaseInventoryItem(InventoryItemType iType, int amount);
    void DecreaseInventoryItem(InventoryItemType iType, int amount);
    bool CheckInventoryItem(InventoryItemType iType, int amount) const;
    // Fills to the cap (first replaced by maxValue unless it is -1) and always raises the event.
    void FullInventoryItem(InventoryItemType iType, int maxValue = -1);

    void AddDelegate(IInventorySubscriber* subscriber) { InventoryRefreshed.Add(subscriber); }
    void RemoveDelegate(IInventorySubscriber* subscriber) { InventoryRefreshed.Remove(subscriber); }
    void NotifyDelegates(InventoryItemType iType, int value, int oldValue);

    // While held, the coins may count up and down as usual, but what is stored stays what they were, and
    // releasing puts them back to it: a watched replay earns nothing.
    void HoldCoins();
    void ReleaseCoins();

    void LoadData() override;
    void SaveData() override;  // nothing until ready

private:
    const InventoryItem* Find(InventoryItemType iType) const;

    std::map<InventoryItemType, InventoryItem> inventoryItems;
    std::optional<int> heldCoins;
};

}  // namespace velmora

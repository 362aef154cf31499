/*
 * Takes pickups from a pool into a pack's slots and gives them back, pairing each spawn's setup
 * with the cleanup that must come before its return.
 */
#include "game/endless/PickupSlots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pool/Pools.h"
#include "game/level/InventoryItemController.h"

namespace velmora {

engine::GameObject* FillSlot(engine::GameObject* slot, const char* pool, int value,
                             std::function<void(engine::GameObject*)> onCollect) {
    if (!slot) return nullptr;
    engine::GameObject* pickup = engine::Pools::Get().Spawn(pool, &slot->transform());
    auto* item = pickup ? pickup->GetComponent<InventoryItemController>() : nullptr;
    // An object without the item component goes straight back to its pool, so a failed fill leaves
    // nothing under the slot.
    if (!item) {
        if (pickup) engine::Pools::Get().Despawn(pickup);
        engine::Log::Error("The pool '{}' gives no pickup", pool);
        return nullptr;
    }
    // Value and callback are replaced on every fill, because a pooled item may still carry those
    // of its last use.
    item->itemValue = value;
    item->onCollect = std::move(onCollect);
    item->ResetInformation();
    item->StartTween();
    return pickup;
}

void DespawnPickup(engine::GameObject* pickup) {
    if (!pickup) return;
    if (auto* item = pickup->GetComponent<InventoryItemController>()) item->PrepareForPool();
    engine::Pools::Get().Despawn(pickup);
}

}  // namespace velmora

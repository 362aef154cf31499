#pragma once
// Filling a pack's slot with a pooled pickup and handing one back: shared by the coin and fuel packs.
#include <functional>

namespace engine {
class GameObject;
}

namespace velmora {

// A pickup from `pool` under `slot`, worth `value`, bobbing, that calls `onCollect` when its flight ends.
// Null (and nothing made) when the slot is gone or the pool gives no pickup.
engine::GameObject* FillSlot(engine::GameObject* slot, const char* pool, int value,
                             std::function<void(engine::GameObject*)> onCollect);
void DespawnPickup(engine::GameObject* pickup);

}  // namespace velmora

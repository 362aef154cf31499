/*
 * Hands out slot-and-generation ids and reuses freed slots, last freed first, raising the
 * generation on both issue and release so that old ids stop resolving.
 */
#include "engine/core/ObjectRegistry.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = uint32_t(slots.size());
        slots.push_back({});
    }
    Slot& s = slots[index];
    s.object = object;
    if (++s.generation == 0) s.generation = 1;
    live.insert(object);
    return {index, s.generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    // A stale or repeated id stops here, so a slot cannot enter the free list twice.
    if (!Resolve(id)) return;
    Slot& s = slots[id.index];
    live.erase(s.object);
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // the freed slot answers no id until reused
    freeSlots.push_back(id.index);
}

ObjectId ObjectRegistry::Reissue(ObjectId id) {
    Object* object = Resolve(id);
    if (!object) return {};
    // The freed slot is taken again at once: index 4, generation 1 becomes index 4, generation 3.
    Unregister(id);
    return Register(object);
}

}  // namespace engine

#pragma once
// Generational slot map from ids to live engine objects. It owns nothing: the scene owns the objects.
#include "engine/core/ObjectId.h"

#include <unordered_set>
#include <vector>

namespace engine {

class Object;

class ObjectRegistry {
public:
    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    // Gives the object a fresh id: every reference to the old one reads as missing from now on.
    ObjectId Reissue(ObjectId id);
    Object* Resolve(ObjectId id) const {
        if (id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    size_t LiveCount() const { return slots.size() - freeSlots.size(); }
    // Without reading the object: a pointer kept past its object's destruction answers false.
    bool IsLive(const Object* object) const { return live.contains(object); }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::unordered_set<const Object*> live;
};

}  // namespace engine

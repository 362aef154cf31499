#pragma once
// The physics world's insides, shared by the library's components: the Box2D world and the lists of
// bodies, colliders and joints that take part in each step.
#include "engine/physics/B2Convert.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    b2World world{b2Vec2(0, -9.81f)};
    b2Body* anchor = nullptr;  // a static body at the origin: joints to the world, frozen axes
    std::array<uint32_t, 32> layerMasks;
    ContactEvents events{layerMasks};
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;      // enabled ones
    std::vector<Collider2D*> pendingAttach;  // left without a body; they look again before the step
    std::vector<Joint2D*> pendingJoints;     // waiting for their bodies
    bool stepping = false;

    template <class T> static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T> static void Remove(std::vector<T*>& list, T* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }

    void SyncBeforeStep();
    void WriteBack();
    // Box2D leaves sleeping bodies asleep when what holds them moves, changes or goes: wake them.
    static void WakeAround(b2Body& body);

private:
    std::vector<std::pair<int, Rigidbody2D*>> writeOrder;
};

}  // namespace engine

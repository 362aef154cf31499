/*
 * Turns Box2D's fixture callbacks into one enter and one exit per pair of colliders. BeginContact
 * and EndContact count touches in pairs and push a Notice to pending; Deliver, called after the
 * step, sends each notice to both sides. Notices hold ids rather than pointers, because handlers
 * can destroy objects before a later notice is sent. ShouldCollide filters pairs by the layer
 * masks.
 */
#include "engine/physics/ContactEvents.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
Collider2D* Resolve(ObjectId id) { return Ref<Collider2D>::FromId(id).Get(); }

int LayerOf(const Collider2D& c) {
    int layer = c.gameObject()->layer;
    // A layer outside 0 to 31 is treated as layer 0, which keeps the mask index and shift in
    // range.
    return layer >= 0 && layer < 32 ? layer : 0;
}

}  // namespace

bool ContactEvents::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    // With ca on layer 2 and cb on layer 3, bit 3 of masks[2] decides. Only ca's row is read, so
    // the masks must be symmetric for fixture order not to matter.
    return (masks[size_t(LayerOf(*ca))] >> LayerOf(*cb)) & 1u;
}

void ContactEvents::SayGoodbye(b2Joint* joint) {
    // Box2D calls this when destroying a body takes its joints along, so the Joint2D must drop its
    // pointer.
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->Forget();
}

ContactEvents::PairKey ContactEvents::KeyOf(const Collider2D& a, const Collider2D& b) {
    uint64_t x = a.id().Key(), y = b.id().Key();
    // Ordering the ids gives a pair the same key whichever fixture Box2D names first.
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

ContactEvents::Notice ContactEvents::Describe(b2Contact& contact, Kind kind) const {
    Notice n{kind, ColliderOf(contact.GetFixtureA())->id(), ColliderOf(contact.GetFixtureB())->id(), {}, 0, {}, {}};
    b2Body* bodyA = contact.GetFixtureA()->GetBody();
    b2Body* bodyB = contact.GetFixtureB()->GetBody();
    // Velocities are copied now because the rest of the step can change them.
    n.velocityA = FromB2(bodyA->GetLinearVelocity());
    n.velocityB = FromB2(bodyB->GetLinearVelocity());
    // Contact points are recorded only on entering, so an exit notice has a count of 0.
    if (kind == Kind::CollisionEnter) {
        b2WorldManifold wm;
        contact.GetWorldManifold(&wm);
        n.count = std::min(contact.GetManifold()->pointCount, 2);
        for (int i = 0; i < n.count; ++i)
            n.points[size_t(i)] = {FromB2(wm.points[i]), FromB2(wm.normal), wm.separations[i]};
    }
    return n;
}

void ContactEvents::BeginContact(b2Contact* contact) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Pair& pair = pairs[KeyOf(*a, *b)];
    // Three pieces touching raise the count from 0 to 3, and only the first passes this line.
    if (pair.touches++ > 0) return;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pending.push_back(Describe(*contact, pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter));
}

void ContactEvents::EndContact(b2Contact* contact) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    auto it = pairs.find(KeyOf(*a, *b));
    // The matching countdown 3, 2, 1, 0 goes on only at 0; a pair that was never counted is
    // ignored.
    if (it == pairs.end() || --it->second.touches > 0) return;
    // The kind stored on entering decides the exit kind; it is copied before erase invalidates the
    // iterator.
    bool trigger = it->second.trigger;
    pairs.erase(it);
    pending.push_back(Describe(*contact, trigger ? Kind::TriggerExit : Kind::CollisionExit));
}

void ContactEvents::Deliver() {
    // Handlers may end contacts (disabling a collider); those notices go out in the next round.
    for (int round = 0; round < 4 && !pending.empty(); ++round) {
        std::vector<Notice> batch;
        // Handlers can add to pending, so the loop walks a separate batch. What is left after four
        // rounds waits for the next Deliver.
        batch.swap(pending);
        for (const Notice& n : batch) {
            Send(n, true);
            Send(n, false);
        }
    }
}

void ContactEvents::Send(const Notice& n, bool toA) {
    ObjectId selfId = toA ? n.a : n.b, otherId = toA ? n.b : n.a;
    Collider2D* self = Resolve(selfId);
    Collider2D* other = Resolve(otherId);
    if (!self || !other) return;  // destroyed in the meantime

    Collision2D collision;
    bool isCollision = n.kind == Kind::CollisionEnter || n.kind == Kind::CollisionExit;
    if (isCollision) {
        collision.own = self;
        collision.other = other;
        collision.ownBody = self->attachedRigidbody();
        collision.otherBody = other->attachedRigidbody();
        collision.count = n.count;
        for (int i = 0; i < n.count; ++i) {
            ContactPoint2D p = n.points[size_t(i)];
            if (toA) p.normal = -p.normal;  // Box2D's normal points from a to b
            collision.points[size_t(i)] = p;
        }
        // With A moving at 3 and B at -1 along x, A's side gets -4 and B's side gets 4.
        collision.relativeVelocity = toA ? n.velocityB - n.velocityA : n.velocityA - n.velocityB;
    }

    GameObject* targets[2] = {self->gameObject(), nullptr};
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->gameObject() != targets[0]) targets[1] = rb->gameObject();
    std::vector<ObjectId> receivers;
    for (GameObject* target : targets) {
        if (!target) continue;
        receivers.clear();
        // Handlers may add or remove components, so ids are collected first and each is resolved
        // again just before its call.
        for (const auto& c : target->Components()) receivers.push_back(c->id());
        for (ObjectId id : receivers) {
            Component* c = Ref<Component>::FromId(id).Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            // An earlier handler may have destroyed the other collider; no further receiver is
            // told then.
            if (!(other = Resolve(otherId))) return;
            switch (n.kind) {
                case Kind::TriggerEnter: c->OnTriggerEnter2D(*other); break;
                case Kind::TriggerExit: c->OnTriggerExit2D(*other); break;
                case Kind::CollisionEnter: c->OnCollisionEnter2D(collision); break;
                case Kind::CollisionExit: c->OnCollisionExit2D(collision); break;
            }
        }
        // If the receiver's collider is gone, its body's object is not notified.
        if (!Resolve(selfId)) return;
    }
}

}  // namespace engine

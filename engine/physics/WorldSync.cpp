// The world's work around each Box2D step: bring bodies and shapes up to date with the scene before it,
// write poses back after it.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void PhysicsWorld::Impl::SyncBeforeStep() {
    if (!pendingAttach.empty()) {
        std::vector<Collider2D*> waiting;
        waiting.swap(pendingAttach);
        for (Collider2D* c : waiting)
            if (!c->attached) c->Attach();
    }
    for (Rigidbody2D* rb : bodies) rb->SyncFromTransform();
    for (Collider2D* c : colliders) c->SyncBeforeStep();
    if (!pendingJoints.empty()) std::erase_if(pendingJoints, [](Joint2D* j) { return j->TryBuild(); });
}

void PhysicsWorld::Impl::WakeAround(b2Body& body) {
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
        if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
}

void PhysicsWorld::Impl::WriteBack() {
    writeOrder.clear();
    for (Rigidbody2D* rb : bodies) {
        const b2Body* b = rb->body;
        if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        if (!rb->awakeBeforeStep && !b->IsAwake()) continue;
        int depth = 0;
        for (const Transform* t = rb->transform().parent(); t; t = t->parent()) ++depth;
        writeOrder.emplace_back(depth, rb);
    }
    // Parents first: a child's world pose is written relative to its parent's final one.
    auto byDepth = [](const auto& x, const auto& y) { return x.first < y.first; };
    if (!std::is_sorted(writeOrder.begin(), writeOrder.end(), byDepth))
        std::stable_sort(writeOrder.begin(), writeOrder.end(), byDepth);
    for (auto& entry : writeOrder) entry.second->WriteBack();
}

}  // namespace engine

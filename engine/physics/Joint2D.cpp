/*
 * Keeps a Box2D joint in step with its component through a queue of pending joints. Enabling, a
 * changed field or a lost joint puts the component in the queue, and TryBuild then makes the joint
 * or reports that it must wait. A null joint pointer means nothing is built, and world is set by
 * OnEnable, which has to run first.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Joint2D::OnEnable() {
    world = &PhysicsWorld::Get();
    PhysicsWorld::Impl::Add(world->impl().pendingJoints, static_cast<Joint2D*>(this));
}

void Joint2D::OnDisable() {
    DestroyJoint();
    PhysicsWorld::Impl::Remove(world->impl().pendingJoints, static_cast<Joint2D*>(this));
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::DestroyJoint() {
    if (joint) world->impl().world.DestroyJoint(joint);
    joint = nullptr;
}

void Joint2D::Remake() {
    // A disabled joint is already destroyed, and OnEnable will queue it.
    if (!isActiveAndEnabled()) return;
    DestroyJoint();
    PhysicsWorld::Impl::Add(world->impl().pendingJoints, static_cast<Joint2D*>(this));
}

void Joint2D::Forget() {
    // Box2D has freed the joint, so destroying it here would free it twice.
    joint = nullptr;
    if (isActiveAndEnabled()) PhysicsWorld::Impl::Add(world->impl().pendingJoints, static_cast<Joint2D*>(this));
}

void Joint2D::BodiesChanged() {
    if (joint) Refresh();
}

bool Joint2D::TryBuild() {
    if (joint) return true;
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    if (!own || !own->b2body()) {
        if (!own && !reportedMissingBody)
            Log::Error("{} on '{}' needs a Rigidbody2D on its object; it waits for one", TypeName(), name());
        // Logs once per absence: finding a body clears the flag.
        reportedMissingBody = !own;
        return false;
    }
    Rigidbody2D* other = connectedBody.Get();
    if (connectedBody.Id() && !other) return true;  // its body is gone: idle until given another
    if (other && !other->b2body()) return false;     // not awake yet
    if (other == own) {
        Log::Error("{} on '{}' is connected to its own body; it is not made", TypeName(), name());
        return true;
    }
    b2Body* a = own->b2body();
    b2Body* b = other ? other->b2body() : world->impl().anchor;
    // With own at (3, 0), other at (1, 0) and no rotation, anchor (0, 1) becomes (2, 1).
    if (autoConfigureConnectedAnchor) connectedAnchor = FromB2(b->GetLocalPoint(a->GetWorldPoint(ToB2(anchor))));
    if (!IsFinite(anchor) || !IsFinite(connectedAnchor)) {
        Log::Error("{} on '{}': an anchor is not a finite number; it is not made", TypeName(), name());
        return true;
    }
    joint = Create(world->impl().world, a, b, anchor, connectedAnchor);
    joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // Needs joint to be set already, as overrides may use it.
    Refresh();
    return true;
}

void Joint2D::SetConnectedBody(Rigidbody2D* value) {
    connectedBody = value;
    Remake();
}

void Joint2D::SetAnchor(Vector2 value) {
    anchor = value;
    Remake();
}

void Joint2D::SetConnectedAnchor(Vector2 value) {
    // Overwritten at the next build while autoConfigureConnectedAnchor is on.
    connectedAnchor = value;
    Remake();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigureConnectedAnchor = value;
    Remake();
}

void Joint2D::SetEnableCollision(bool value) {
    // Box2D fixes this at creation, hence the remake.
    enableCollision = value;
    Remake();
}

}  // namespace engine

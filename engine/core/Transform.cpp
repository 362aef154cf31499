/*
 * Keeps a tree of flat poses with a separate depth. Setters change only local values and call
 * Touch; world values are worked out on demand by going up the parents. Only localToWorld keeps
 * its result, and two counters shared by all transforms tell when that result is stale. World
 * setters turn their argument into the parent's space and pass it to the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
uint64_t lastStamp = 0;  // versions and world poses share one sequence: a number is never reused
uint64_t touches = 0;    // changes to any transform so far
}

// The new number makes a pose built from the old one stale, and raising touches ends the shortcut
// in localToWorld for every kept pose, since any of them might hang below this transform.
void Transform::Touch() {
    ownVersion = ++lastStamp;
    ++touches;
}

void Transform::SetLocalPosition(Vector3 p) { localPos = p; Touch(); }
void Transform::SetLocalRotation(float degrees) { localRot = degrees; Touch(); }
void Transform::SetLocalScale(Vector3 s) { localScl = s; Touch(); }

// A pose checked since the last change to any transform is still right: no walk up the parents.
Affine2D Transform::localToWorld() const {
    // The stamp is tested too because checkedAt and touches both start at 0: a pose never worked
    // out would otherwise pass as current.
    if (world.stamp && world.checkedAt == touches) return world.matrix;
    // The parent is brought up to date first. If a grandparent moved, the parent gets a new stamp
    // here, and the mismatch below rebuilds this pose as well.
    Affine2D parentPose = parentTransform ? parentTransform->localToWorld() : Affine2D{};
    uint64_t parentStamp = parentTransform ? parentTransform->world.stamp : 0;
    if (!(world.stamp && world.ownVersion == ownVersion && world.parent == parentTransform && world.parentStamp == parentStamp)) {
        Affine2D local = Affine2D::Compose(localPos.xy(), localRot, {localScl.x, localScl.y});
        world = {parentTransform ? parentPose * local : local, ++lastStamp, ownVersion, parentTransform, parentStamp};
    }
    world.checkedAt = touches;
    return world.matrix;
}

Vector3 Transform::position() const {
    if (!parentTransform) return localPos;
    // The parent's matrix is enough, since a transform's own rotation and scale do not move its
    // origin.
    Vector2 p = parentTransform->localToWorld().Apply(localPos.xy());
    return {p.x, p.y, parentTransform->worldZ() + localPos.z};
}

// Depth adds up from the root down; no matrices needed.
float Transform::worldZ() const { return parentTransform ? parentTransform->worldZ() + localPos.z : localPos.z; }

void Transform::SetPosition(Vector3 p) {
    if (!parentTransform) return SetLocalPosition(p);
    Vector2 local = parentTransform->localToWorld().Inverse().Apply(p.xy());
    SetLocalPosition({local.x, local.y, p.z - parentTransform->worldZ()});
}

float Transform::rotation() const { return parentTransform ? parentTransform->rotation() + localRot : localRot; }

void Transform::SetRotation(float degrees) {
    // Under a parent at 30 degrees, a world rotation of 90 is stored as 60.
    SetLocalRotation(parentTransform ? degrees - parentTransform->rotation() : degrees);
}

void Transform::SetPositionAndRotation(Vector3 p, float degrees) {
    SetPosition(p);
    SetRotation(degrees);
}

Vector3 Transform::lossyScale() const {
    return parentTransform ? Vector3::Scale(parentTransform->lossyScale(), localScl) : localScl;
}

Transform* Transform::parent() const { return parentTransform; }

std::vector<Transform*>& Transform::Siblings() {
    return parentTransform ? parentTransform->children : owner->engine().RootTransforms();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) return;  // would make a cycle
    // World values are read through the old parent, so they must be taken before the link changes.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasPersistent = root()->owner->persistent;

    // Siblings() picks its list by parentTransform: the entry leaves the old list before the link
    // changes and joins the end of the new one after.
    std::erase(Siblings(), this);
    parentTransform = newParent;
    Siblings().push_back(this);
    owner->persistent = !newParent && wasPersistent;  // only a root carries the flag

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent scale of 4 is stored as 0.5. Under a parent scale of 0
        // the world value is stored undivided.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z)});
    }
    // With worldPositionStays false no setter has run, and the pose kept from the old parent would
    // still count as current.
    Touch();
    owner->engine().RefreshActivation(*owner);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return t;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < int(children.size()) ? children[size_t(index)] : nullptr;
}

// Goes down one name per round: "Body/Wheel" looks for "Body", then for "Wheel" below it. The
// first child with a matching name is taken, with no return to a later namesake. An empty path
// gives this transform, a missing name null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children)
            if (c->owner->name == part) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->Siblings();
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the removal, so the largest index means last: in A, B, C, moving A to 1 gives
    // B, A, C.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

uint64_t Transform::version() const {
    uint64_t v = 0;
    // A setter gives its transform a number above all earlier ones, so the sum over the chain
    // rises.
    for (const Transform* t = this; t; t = t->parentTransform) v += t->ownVersion;
    return v;
}

}  // namespace engine

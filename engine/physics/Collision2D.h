#pragma once
// What a collision notice tells the receiving side: the collider it met, that collider's body and object,
// where they touch and how fast they met. Names follow the receiver's view: `collider` is the other one.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <span>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;       // world
    Vector2 normal;      // from the other collider towards the receiver's
    float separation = 0;  // negative while overlapping
};

class Collision2D {
public:
    Collider2D* collider() const;         // the collider met
    Collider2D* otherCollider() const;    // the receiver's collider
    Rigidbody2D* rigidbody() const;       // the collider met's body, if any
    Rigidbody2D* otherRigidbody() const;  // the receiver's body, if any
    GameObject* gameObject() const;  // the collider met's object
    Transform* transform() const;

    int contactCount() const { return count; }
    std::span<const ContactPoint2D> contacts() const { return {points.data(), size_t(count)}; }
    ContactPoint2D GetContact(int index) const { return points[size_t(index)]; }
    Vector2 relativeVelocity;  // the other body's velocity minus the receiver's, when they met

    // --- for the physics library ---
    Ref<Collider2D> own, other;
    Ref<Rigidbody2D> ownBody, otherBody;
    std::array<ContactPoint2D, 2> points{};
    int count = 0;
};

}  // namespace engine

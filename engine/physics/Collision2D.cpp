/*
 * Resolves the notice's stored references on each call instead of holding plain pointers.
 * transform() goes through gameObject(), which goes through the met collider, so both answer null
 * once that collider no longer resolves.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D* Collision2D::collider() const { return other.Get(); }
Collider2D* Collision2D::otherCollider() const { return own.Get(); }
Rigidbody2D* Collision2D::rigidbody() const { return otherBody.Get(); }
Rigidbody2D* Collision2D::otherRigidbody() const { return ownBody.Get(); }

GameObject* Collision2D::gameObject() const {
    Collider2D* c = other.Get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* go = gameObject();
    return go ? &go->transform() : nullptr;
}

}  // namespace engine

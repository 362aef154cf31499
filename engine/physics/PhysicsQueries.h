#pragma once
// Questions about the world's shapes as of the last step (or SyncTransforms): what a ray meets first.
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: the ray met nothing; valid inside one call only
    Vector2 point;                   // world
    Vector2 normal;                  // of the surface met, facing the ray's origin
    float distance = 0;              // from the origin along the ray
    explicit operator bool() const { return collider != nullptr; }
};

namespace Physics2D {

// The nearest solid collider on the layers of `layerMask` that the ray from `origin` along `direction`
// meets within `distance`. Triggers are passed through. A zero direction or distance meets nothing.
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask = LayerMask::Everything);

}  // namespace Physics2D
}  // namespace engine

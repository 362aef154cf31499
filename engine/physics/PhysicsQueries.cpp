/*
 * Casts a ray through the Box2D world and keeps the nearest solid hit on the wanted layers. Box2D
 * reports fixtures in no fixed order, so the callback's return value shortens the ray at each
 * accepted hit, and the last one accepted is the nearest.
 */
#include "engine/physics/PhysicsQueries.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <cmath>

namespace engine {
namespace {

class NearestHit : public b2RayCastCallback {
public:
    explicit NearestHit(uint32_t mask) : mask(mask) {}
    RaycastHit2D hit;
    float fraction = 1;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float at) override {
        auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
        if (!collider || fixture->IsSensor()) return -1;  // go on as if it were not there
        int layer = collider->gameObject()->layer;
        // The range check comes first because shifting by 32 or more, or by a negative count, is
        // undefined.
        if (layer < 0 || layer >= 32 || !((mask >> layer) & 1u)) return -1;
        hit.collider = collider;
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        fraction = at;
        return at;  // only nearer shapes from now on
    }

private:
    uint32_t mask;
};

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Written as !(x > 0) so that NaN is refused too.
    if (!(length > 0) || !(distance > 0) || !IsFinite(origin) || !IsFinite(direction) || !IsFinite(distance)) return {};
    Vector2 unit{direction.x / length, direction.y / length};
    Vector2 end{origin.x + unit.x * distance, origin.y + unit.y * distance};
    NearestHit callback(layerMask);
    PhysicsWorld::Get().impl().world.RayCast(&callback, ToB2(origin), ToB2(end));
    // The fraction is of the whole ray: 0.25 of 8 gives 2.
    if (callback.hit) callback.hit.distance = callback.fraction * distance;
    return callback.hit;
}

}  // namespace engine

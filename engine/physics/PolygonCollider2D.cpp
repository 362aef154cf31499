/*
 * Stores a polygon outline, rebuilding the collider when it is replaced, and emits it shifted by
 * offset without altering the stored points.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::span<const Vector2> value) {
    points.assign(value.begin(), value.end());
    Rebuild();
}

void PolygonCollider2D::EmitShapes(ShapeSink& sink) const {
    if (offset == Vector2{}) return sink.Polygon(points);
    std::vector<Vector2> moved(points);
    for (Vector2& p : moved) p += offset;
    sink.Polygon(moved);
}

}  // namespace engine

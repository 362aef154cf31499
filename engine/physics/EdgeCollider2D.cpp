#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::span<const Vector2> value) {
    points.assign(value.begin(), value.end());
    Rebuild();
}

void EdgeCollider2D::EmitShapes(ShapeSink& sink) const {
    if (offset == Vector2{}) return sink.Polyline(points);
    std::vector<Vector2> moved(points);
    for (Vector2& p : moved) p += offset;
    sink.Polyline(moved);
}

}  // namespace engine

#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeSink.h"

#include <algorithm>

namespace engine {

// A line that only grew at its end (a stroke being drawn) keeps the shapes of all but its last pieces.
void EdgeCollider2D::SetPoints(std::span<const Vector2> value) {
    size_t before = points.size();
    bool grew = before >= 2 && value.size() > before && std::equal(points.begin(), points.end(), value.begin());
    points.assign(value.begin(), value.end());
    if (grew) RegrowPolyline(before);
    else Rebuild();
}

void EdgeCollider2D::EmitShapes(ShapeSink& sink) const {
    if (offset == Vector2{}) return sink.Polyline(points);
    std::vector<Vector2> moved(points);
    for (Vector2& p : moved) p += offset;
    sink.Polyline(moved);
}

}  // namespace engine

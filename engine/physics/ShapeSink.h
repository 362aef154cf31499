#pragma once
// A collider describes its geometry to a sink, in its own object's space; each sink maps it to where it is
// needed: physics fixtures, world bounds, point tests, debug views.
#include "engine/core/Math.h"

#include <span>

namespace engine {

class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void Circle(Vector2 center, float radius) = 0;
    virtual void Polygon(std::span<const Vector2> path) = 0;    // a simple polygon, any winding
    virtual void Polyline(std::span<const Vector2> points) = 0;  // closed when the last point is the first
};

}  // namespace engine

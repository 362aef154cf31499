/*
 * Supplies the base collider with one rectangle centred on its offset; resizing calls Rebuild.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    Rebuild();
}

void BoxCollider2D::EmitShapes(ShapeSink& sink) const {
    // Size {2, 1} gives half extents {1, 0.5}; positive sizes list corners counter-clockwise.
    Vector2 h = size * 0.5f;
    const Vector2 corners[4] = {offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y}, offset + Vector2{h.x, h.y},
                                offset + Vector2{-h.x, h.y}};
    sink.Polygon(corners);
}

}  // namespace engine

/*
 * Gives the base collider one circle centred on its offset; a new radius calls Rebuild.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    Rebuild();
}

void CircleCollider2D::EmitShapes(ShapeSink& sink) const { sink.Circle(offset, radius); }

}  // namespace engine

#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // scaled by the larger of the object's x and y scales
    void SetRadius(float value);
    void EmitShapes(ShapeSink& sink) const override;
};

}  // namespace engine

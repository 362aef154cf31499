#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    void SetSize(Vector2 value);
    void EmitShapes(ShapeSink& sink) const override;
};

}  // namespace engine

#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

template <class T> class FieldTable;

class CircleCollider2D : public Collider2D {
public:
    static void Fields(FieldTable<CircleCollider2D>& t);  // document fields
    float radius = 0.5f;  // scaled by the larger of the object's x and y scales
    void SetRadius(float value);
    void EmitShapes(ShapeSink& sink) const override;
};

}  // namespace engine

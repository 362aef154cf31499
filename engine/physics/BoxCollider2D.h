/*
 * A box shape for the collider base, sized in its object's own units before the object's scale
 * applies.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

template <class T> class FieldTable;

class BoxCollider2D : public Collider2D {
public:
    static void Fields(FieldTable<BoxCollider2D>& t);  // document fields
    Vector2 size{1, 1};
    void SetSize(Vector2 value);
    void EmitShapes(ShapeSink& sink) const override;
};

}  // namespace engine

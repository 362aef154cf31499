#pragma once
// Any simple polygon, concave included; physics gets it as convex pieces.
#include "engine/physics/Collider2D.h"

#include <span>
#include <vector>

namespace engine {

template <class T> class FieldTable;

class PolygonCollider2D : public Collider2D {
public:
    static void Fields(FieldTable<PolygonCollider2D>& t);  // document fields
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    void SetPoints(std::span<const Vector2> value);
    void EmitShapes(ShapeSink& sink) const override;
};

}  // namespace engine

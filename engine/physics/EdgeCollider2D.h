#pragma once
// A thin polyline with no thickness of its own. It holds bodies from either side, whichever way it was
// drawn, and rolls smoothly over its inner points. A last point equal to the first closes it.
#include "engine/physics/Collider2D.h"

#include <span>
#include <vector>

namespace engine {

template <class T> class FieldTable;

class EdgeCollider2D : public Collider2D {
public:
    static void Fields(FieldTable<EdgeCollider2D>& t);  // document fields
    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
    void SetPoints(std::span<const Vector2> value);
    int pointCount() const { return int(points.size()); }
    void EmitShapes(ShapeSink& sink) const override;
};

}  // namespace engine

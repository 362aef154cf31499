#pragma once
// Splits a simple polygon (concave allowed, either winding) into convex pieces small enough for the
// physics engine. Pure geometry: no physics types, so it can be tested and reused on its own.
#include "engine/core/Math.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

struct ConvexDecomposition {
    std::vector<std::vector<Vector2>> pieces;  // each convex, counter-clockwise, at most maxVertices
    std::string error;                         // why nothing was made; empty on success
};

// Points closer than `weld` to their predecessor are dropped first, and so are straight-through vertices.
ConvexDecomposition DecomposeConvex(std::span<const Vector2> path, int maxVertices, float weld);

float SignedArea(std::span<const Vector2> path);  // positive for counter-clockwise
bool IsConvex(std::span<const Vector2> ccwPath);
bool PointInPolygon(std::span<const Vector2> path, Vector2 p);  // even-odd rule, any winding

}  // namespace engine

#pragma once
// What the physics world looks like, as plain data a renderer can draw: outlines, filled shapes, segments
// and circles in world units, each with its colour.
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

struct PhysicsDebugDraw {
    enum Flags : uint32_t { Shapes = 1, Joints = 2, Bounds = 4, CentersOfMass = 8 };
    struct Segment {
        Vector2 a, b;
        Color color;
    };
    struct Circle {
        Vector2 center;
        float radius = 0;
        Vector2 axis;  // the body's x axis for a filled circle, zero for an outline
        Color color;
        bool solid = false;
    };
    struct Polygon {
        std::vector<Vector2> points;
        Color color;
        bool solid = false;
    };
    std::vector<Segment> segments;
    std::vector<Circle> circles;
    std::vector<Polygon> polygons;
};

}  // namespace engine

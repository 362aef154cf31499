#pragma once
// Shapes for the debug overlay (F3), in world units. A subsystem (physics) registers a source that fills
// them each frame it is shown; rendering depends on nothing but this data.
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace engine {

struct DebugShapes {
    struct Line {
        Vector2 a, b;
        Color color;
    };
    struct Circle {
        Vector2 center;
        float radius;
        Color color;
    };
    std::vector<Line> lines;
    std::vector<Circle> circles;
};

using DebugDrawSource = std::function<void(DebugShapes&)>;

}  // namespace engine

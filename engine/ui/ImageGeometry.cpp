/*
 * Builds image shapes in unit coordinates and turns them into coloured, textured triangles.
 * FillPolygon picks a strip or a radial sweep, and FanTriangles joins the first point to each
 * following edge. The first point must therefore see the whole shape, which is why radial polygons
 * start at the centre.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

// Where a ray from the centre at `degrees` leaves the unit square.
Vector2 SquareEdgePoint(float degrees) {
    Vector2 d{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
    // Stretches the direction until its larger component is 0.5: 45 degrees reaches the corner (1,
    // 1), 0 degrees reaches (1, 0.5).
    float reach = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2{0.5f, 0.5f} + d * reach;
}

std::vector<Vector2> RadialPolygon(int origin, float amount, bool clockwise) {
    static constexpr float originAngles[] = {-90, 0, 90, 180};
    float start = originAngles[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.0f;
    float direction = clockwise ? -1.0f : 1.0f;

    std::vector<std::pair<float, Vector2>> corners;  // by how far into the sweep they lie
    for (float cornerAngle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Half a clockwise fill from the bottom has start -90 and sweep 180: the corner at 225
        // lies 45 along, the one at 135 lies 135 along, and the others fall beyond 180. Sorted,
        // they trace the left half.
        float along = Wrap360((cornerAngle - start) * direction);
        if (along > 0 && along < sweep) corners.push_back({along, SquareEdgePoint(cornerAngle)});
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vector2> polygon{{0.5f, 0.5f}, SquareEdgePoint(start)};
    for (const auto& corner : corners) polygon.push_back(corner.second);
    polygon.push_back(SquareEdgePoint(start + direction * sweep));
    return polygon;
}

}  // namespace

std::vector<Vector2> UnitSquare() { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

std::vector<Vector2> FillPolygon(const FillShape& fill) {
    float amount = Mathf::Clamp01(fill.amount);
    if (amount <= 0) return {};
    switch (fill.method) {
        case FillMethod::Horizontal: {
            float x0 = fill.origin == 1 ? 1 - amount : 0, x1 = fill.origin == 1 ? 1 : amount;
            return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
        }
        case FillMethod::Vertical: {
            float y0 = fill.origin == 1 ? 1 - amount : 0, y1 = fill.origin == 1 ? 1 : amount;
            return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
        }
        case FillMethod::Radial360:
            return RadialPolygon(fill.origin, amount, fill.clockwise);
    }
    return {};
}

std::vector<UiVertex> FanTriangles(const std::vector<Vector2>& unitPolygon, const Rect& rect, const Affine2D& toWorld,
                                   Color color) {
    std::vector<UiVertex> out;
    // An empty fill ends here with no triangles.
    if (unitPolygon.size() < 3) return out;
    auto place = [&](Vector2 unit) {
        Vector2 local{rect.x + unit.x * rect.width, rect.y + unit.y * rect.height};
        return UiVertex{toWorld.Apply(local), color, unit};
    };
    // A polygon of n points makes n - 2 triangles: 5 points give 3 triangles, 9 vertices.
    out.reserve((unitPolygon.size() - 2) * 3);
    for (size_t i = 1; i + 1 < unitPolygon.size(); ++i) {
        out.push_back(place(unitPolygon[0]));
        out.push_back(place(unitPolygon[i]));
        out.push_back(place(unitPolygon[i + 1]));
    }
    return out;
}

}  // namespace engine

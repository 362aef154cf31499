#pragma once
// A Catmull-Rom curve through a list of points, walked at constant speed.
#include "engine/core/Math.h"

#include <vector>

namespace engine {

enum class PathMode {
    TopDown2D,  // the curve bends in the x-y plane; depth runs straight from point to point
    Full3D,     // the curve bends in x, y and depth alike
};

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    // `resolution` samples per segment measure the length (more: steadier speed).
    CatmullRomPath(std::vector<Vector3> points, PathMode mode = PathMode::TopDown2D, int resolution = 10);

    // The point a `fraction` (0..1) of the length along: 0 is the first point, 1 the last.
    Vector3 PointAt(float fraction) const;
    float Length() const { return lengths.empty() ? 0.0f : lengths.back(); }
    const std::vector<Vector3>& points() const { return points_; }

private:
    Vector3 SegmentPoint(int segment, float u) const;  // u 0..1 between points[segment] and [segment+1]
    float Span(Vector3 a, Vector3 b) const;
    void Measure();

    std::vector<Vector3> points_;
    PathMode mode = PathMode::TopDown2D;
    int resolution = 10;
    std::vector<float> lengths;  // length up to each sample; sample k sits at u = k / resolution overall
};

}  // namespace engine

/*
 * Turns a list of points into a smooth curve and finds positions on it by distance travelled. The
 * constructor samples the curve once into a table of cumulative lengths. A lookup searches that
 * table, interpolates between two neighbouring samples and evaluates the curve at the parameter
 * found. No method changes the points afterwards, so the table stays in step with them.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cstddef>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, PathMode mode, int resolution)
    : points_(std::move(points)), mode(mode), resolution(std::max(1, resolution)) {
    Measure();
}

float CatmullRomPath::Span(Vector3 a, Vector3 b) const {
    // Depth is left out of the measure, so speed is steady as seen in the x-y plane even where z
    // changes.
    if (mode == PathMode::TopDown2D) return Vector2::Distance(a.xy(), b.xy());
    return Vector3::Distance(a, b);
}

void CatmullRomPath::Measure() {
    lengths.clear();
    if (points_.empty()) return;
    const int segments = int(points_.size()) - 1;
    // One entry for the start plus `resolution` per segment: 4 points at resolution 10 give 31.
    lengths.reserve(size_t(segments * resolution + 1));
    lengths.push_back(0);
    Vector3 previous = points_[0];
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= resolution; ++k) {
            Vector3 p = SegmentPoint(s, float(k) / float(resolution));
            lengths.push_back(lengths.back() + Span(previous, p));
            previous = p;
        }
    }
}

Vector3 CatmullRomPath::SegmentPoint(int segment, float u) const {
    const int last = int(points_.size()) - 1;
    const Vector3 p1 = points_[size_t(segment)];
    const Vector3 p2 = points_[size_t(std::min(segment + 1, last))];
    // The missing neighbours at the ends are mirrored, so the curve leaves and arrives straight.
    const Vector3 p0 = segment > 0 ? points_[size_t(segment - 1)] : p1 + (p1 - p2);
    const Vector3 p3 = segment + 2 <= last ? points_[size_t(segment + 2)] : p2 + (p2 - p1);
    const float u2 = u * u, u3 = u2 * u;
    Vector3 p = (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
                0.5f;
    if (mode == PathMode::TopDown2D) p.z = p1.z + (p2.z - p1.z) * u;
    return p;
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
    if (points_.empty()) return {};
    const int segments = int(points_.size()) - 1;
    fraction = Mathf::Clamp01(fraction);
    if (segments == 0) return points_[0];
    if (fraction >= 1) return points_.back();
    float position;  // in segments
    const float total = Length();
    // In 2D, points that differ in depth alone have no length, so the fraction is spread evenly
    // over the segments instead.
    if (total <= 0) {
        position = fraction * float(segments);
    } else {
        const float wanted = fraction * total;
        const auto above = std::upper_bound(lengths.begin(), lengths.end(), wanted);
        const auto last = std::ptrdiff_t(lengths.size()) - 1;
        // The clamp keeps both k and k - 1 inside the table. At resolution 10, k = 14 and within =
        // 0.5 give position 1.35: segment 1 at u = 0.35.
        const size_t k = size_t(std::clamp<std::ptrdiff_t>(above - lengths.begin(), 1, last));
        const float step = lengths[k] - lengths[k - 1];
        const float within = step > 0 ? (wanted - lengths[k - 1]) / step : 0.0f;
        position = (float(k - 1) + within) / float(resolution);
    }
    const int segment = std::min(int(position), segments - 1);
    return SegmentPoint(segment, position - float(segment));
}

}  // namespace engine

/*
 * Treats vs as a chain of cubic Bezier arcs in which neighbours share an end point, so arc k
 * starts at index 3k. The sampling methods all go through evaluate; the global ones then apply a
 * pose and a depth. Two saved copies of vs serve as the ends of a blend that can replace vs.
 */
#include "game/terrain/blocks/CustomBlock.h"

#include <algorithm>

namespace Hillforge2D {

using engine::Vector3;

namespace {
// The pose moves x and y only; depth is added to z.
Vector3 place(Vector3 local, const engine::Affine2D& pose, float depth) {
    engine::Vector2 p = pose.Apply(local.xy());
    return {p.x, p.y, local.z + depth};
}
}  // namespace

Vector3 CustomBlock::bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float s) {
    s = engine::Mathf::Clamp01(s);
    float r = 1.0f - s;
    return r * r * r * p0 + 3.0f * r * r * s * p1 + 3.0f * r * s * s * p2 + s * s * s * p3;
}

Vector3 CustomBlock::evaluate(float t) const {
    if (arcs() < 1) return vs.empty() ? Vector3{} : vs.front();
    int first;
    float s;
    // At t = 1 the formula below would name an arc past the last one, so the last four points are
    // used with s = 1.
    if (t >= 1) {
        first = point_count() - 4;
        s = 1;
    } else {
        // With two arcs, t = 0.75 gives u = 1.5: arc 1, s = 0.5, first point 3.
        float u = (t > 0 ? t : 0.0f) * static_cast<float>(arcs());  // below 0 (or NaN) reads as 0
        int arc = static_cast<int>(u);
        s = u - static_cast<float>(arc);
        first = arc * 3;
    }
    return bezier(vs[first], vs[first + 1], vs[first + 2], vs[first + 3], s);
}

Vector3 CustomBlock::evaluate_global(float t, const engine::Affine2D& pose, float depth) const {
    return place(evaluate(t), pose, depth);
}

CustomBlock::Points CustomBlock::calculate_vertices() const {
    if (arcs() < 1) return {};
    // A stored count below one would leave nothing to divide by.
    int count = std::max(segments, 1) * arcs() + 1;
    Points line;
    line.reserve(count);
    // Dividing by count - 1 puts the samples at both ends exactly: one arc of 30 segments gives 31
    // points, from t = 0 to t = 1.
    for (int i = 0; i < count; ++i) line.push_back(evaluate(static_cast<float>(i) / static_cast<float>(count - 1)));
    return line;
}

CustomBlock::Points CustomBlock::calculate_verices_global(const engine::Affine2D& pose, float depth) const {
    Points line = calculate_vertices();
    for (Vector3& p : line) p = place(p, pose, depth);
    return line;
}

void CustomBlock::fix_state(int state) {
    state_slider = static_cast<float>(state);
    if (state == 0) {
        vs0 = vs;
        states[0] = true;
    } else if (state == 1) {
        vs1 = vs;
        states[1] = true;
    }
}

std::optional<CustomBlock::Points> CustomBlock::interpolated_vartices(float t) const {
    // Written as a negation so that NaN is refused too.
    if (!(t >= 0 && t <= 1) || !has_both_states()) return std::nullopt;
    // A saved copy with a different number of points cannot be paired with vs point by point.
    if (vs0.size() != vs.size() || vs1.size() != vs.size()) return std::nullopt;
    Points bent(vs.size());
    for (size_t i = 0; i < vs.size(); ++i) bent[i] = Vector3::Lerp(vs0[i], vs1[i], t);
    return bent;
}

void CustomBlock::interpolate_state(float t) {
    // Without a blend vs stays as it is. The saved copies are not changed, so repeated calls do
    // not drift.
    if (auto bent = interpolated_vartices(t)) vs = std::move(*bent);
}

void CustomBlock::forget_states() {
    vs0.clear();
    vs1.clear();
    states = {false, false};
}

void CustomBlock::reset() {
    vs = {{0, 0, 0}, {5, 0, 0}, {15, 0, 0}, {20, 0, 0}};
    modes = {ControlPointMode::aligned, ControlPointMode::aligned};
    segments = 30;
    // Old copies of four points would pass the size check and bend the new block back to its
    // former shape.
    forget_states();
}

void CustomBlock::validate() {
    if (segments <= 1) segments = 2;
}

}  // namespace Hillforge2D

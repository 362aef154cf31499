// The designer's editing operations on a custom block: they keep the chain smooth at its joints.
#include "game/terrain/blocks/CustomBlock.h"

namespace Hillforge2D {

using engine::Vector3;

namespace {
// A vector of length 1e-5 or less gives zero instead of a division by almost nothing; an aligned
// handle then lands on its joint.
Vector3 normalized(Vector3 v) {
    float m = v.Magnitude();
    return m > 1e-5f ? v / m : Vector3{};
}
}  // namespace

Vector3 CustomBlock::get_point(int i) const { return in_chain(i) ? vs[i] : Vector3{}; }

void CustomBlock::set_point(int i, Vector3 point) {
    if (!in_chain(i)) return;
    // Joints sit at multiples of 3. Moving one carries its handles by the same delta, so moving
    // joint 3 also shifts points 2 and 4.
    if (i % 3 == 0) {
        if (i == 0) point.x = 0;  // a shape starts at its own origin
        Vector3 delta = point - vs[i];
        if (i > 0) vs[i - 1] += delta;
        if (in_chain(i + 1)) vs[i + 1] += delta;
    }
    vs[i] = point;
    apply_mode(i);
}

ControlPointMode CustomBlock::get_point_mode(int index) const {
    // A handle belongs to its nearest joint: points 2, 3 and 4 all give 1.
    int joint = (index + 1) / 3;
    if (index < 0 || joint >= static_cast<int>(modes.size())) return ControlPointMode::broken;
    return modes[joint];
}

void CustomBlock::set_point_mode(int i, ControlPointMode mode) {
    int joint = (i + 1) / 3;
    if (i < 0 || joint >= static_cast<int>(modes.size())) return;
    modes[joint] = mode;
    apply_mode(i);
}

void CustomBlock::apply_mode(int i) {
    int m = (i + 1) / 3;
    int joint = m * 3;
    if (i < 0 || m == 0 || joint >= point_count() - 1) return;
    ControlPointMode mode = get_point_mode(i);
    if (mode == ControlPointMode::broken) return;
    // The handle on i's side is kept and the other rewritten; for the joint itself the incoming
    // handle is kept.
    int kept = i > joint ? joint + 1 : joint - 1;
    int set = i > joint ? joint - 1 : joint + 1;
    if (!in_chain(kept) || !in_chain(set)) return;
    // Mirrored: joint (10, 0) and kept handle (8, 1) give tangent (2, -1), so the other handle
    // goes to (12, -1). Aligned takes the same direction but keeps the other handle's length.
    Vector3 tangent = vs[joint] - vs[kept];
    if (mode == ControlPointMode::aligned) tangent = normalized(tangent) * Vector3::Distance(vs[joint], vs[set]);
    vs[set] = vs[joint] + tangent;
}

void CustomBlock::add_arc() {
    if (vs.empty()) return;
    Vector3 last = vs.back();
    int former_last = point_count() - 1;
    vs.push_back({last.x + 5, last.y, last.z});
    vs.push_back({last.x + 15, last.y, last.z});
    vs.push_back({last.x + 20, last.y, last.z});
    modes.push_back(ControlPointMode::aligned);
    // The former end joint is now an inner one, so its new outgoing handle must follow its mode.
    apply_mode(former_last);
    forget_states();
}

void CustomBlock::remove_arc() {
    // Four points make a single arc, which is not removed.
    if (point_count() <= 4) return;
    vs.resize(vs.size() - 3);
    if (!modes.empty()) modes.pop_back();
    forget_states();
}

}  // namespace Hillforge2D

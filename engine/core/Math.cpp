/*
 * Out-of-line angle and affine map arithmetic, with angles taken in degrees and positive turns
 * carrying the x axis towards the y axis.
 */
#include "engine/core/Math.h"

namespace engine {

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10: -340 repeats to 20. From 10 to 350: 340 exceeds 180 and becomes -20.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

Affine2D Affine2D::Compose(Vector2 translation, float degrees, Vector2 scale) {
    float r = degrees * Mathf::Deg2Rad;
    // Most objects are not turned: cos and sin of +0 are exactly 1 and +0, so the shortcut changes no bit.
    bool unturned = r == 0 && !std::signbit(r);
    float cs = unturned ? 1.0f : std::cos(r), sn = unturned ? 0.0f : std::sin(r);
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, translation.x, translation.y};
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    // A map flattened by a zero scale has no inverse; only its translation is undone, which avoids
    // dividing by zero.
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

Rect Affine2D::ApplyToRect(const Rect& r) const {
    // After a turn any corner can be the extreme one, so all four are mapped.
    const Vector2 corners[4] = {Apply({r.x, r.y}), Apply({r.xMax(), r.y}), Apply({r.xMax(), r.yMax()}), Apply({r.x, r.yMax()})};
    return BoundsOf(corners);
}

Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

}  // namespace engine

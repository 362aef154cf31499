/*
 * Computes easing curves in closed form, with no state between calls. EaseValue pins both ends and
 * then picks a formula, passing the polynomial, back, elastic and bounce families to shared
 * helpers. The helpers therefore need not deal with progress outside 0..1. The in-out forms run in
 * two halves that meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// The polynomial curves differ only in their power.
float In(float t, int n) { return Power(t, n); }
// The in curve run backwards and flipped, so it starts fast and settles: Out(0.25, 2) is 1 -
// 0.5625 = 0.4375.
float Out(float t, int n) { return 1 - Power(1 - t, n); }
float InOut(float t, int n) {
    // Each half is drawn at double speed and half height: with n = 2, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875.
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

// Four arcs of one parabola that meet at 1. The value first reaches 1 at t = 1 / 2.75, then dips
// to 0.75, 0.9375 and 0.984375, each dip shallower than the last.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Back(Ease ease, float t, float s) {
    switch (ease) {
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: { float u = t - 1; return 1 + (s + 1) * u * u * u + s * u * u; }
        default: {
            // The halves are drawn at half height, which would also halve the swing past the ends;
            // the larger factor makes up for it.
            float k = s * 1.525f, u = 2 * t;
            if (u < 1) return u * u * ((k + 1) * u - k) / 2;
            u -= 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
    }
}

// A sine under an exponential envelope: in the in curve the amplitude doubles with every 0.1 of t,
// in the out curve it halves. The in-out form does both at twice the rate.
float Elastic(Ease ease, float t) {
    constexpr float c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
    switch (ease) {
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c4);
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c4) + 1;
        default:
            if (t < 0.5f) return -std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c5) / 2;
            return std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
    }
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    // The ends are returned outright because some formulas miss them: InExpo would give 2^-10,
    // about 0.001, at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad: return In(t, 2);
        case Ease::OutQuad: return Out(t, 2);
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::InCubic: return In(t, 3);
        case Ease::OutCubic: return Out(t, 3);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InQuart: return In(t, 4);
        case Ease::OutQuart: return Out(t, 4);
        case Ease::InOutQuart: return InOut(t, 4);
        case Ease::InQuint: return In(t, 5);
        case Ease::OutQuint: return Out(t, 5);
        case Ease::InOutQuint: return InOut(t, 5);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InElastic: case Ease::OutElastic: case Ease::InOutElastic: return Elastic(ease, t);
        case Ease::InBack: case Ease::OutBack: case Ease::InOutBack: return Back(ease, t, overshoot);
        // Only the out bounce has its own formula; the in form mirrors it, and the in-out form
        // joins both at half size.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace engine

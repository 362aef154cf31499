#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the progress it shows.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// How far the Back curves swing past their ends (about 10%).
inline constexpr float kBackOvershoot = 1.70158f;

// 0 at t <= 0 and 1 at t >= 1 exactly; Back and Elastic leave 0..1 in between. `overshoot` is read by the
// Back curves only.
float EaseValue(Ease ease, float t, float overshoot = kBackOvershoot);

}  // namespace engine

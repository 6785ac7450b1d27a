#pragma once

namespace Engine {

// The standard easing shapes. Each maps progress t in [0, 1] to an eased progress that starts at 0 and
// ends at 1 (Back and Elastic overshoot on the way).
// Each family is listed as In, Out, InOut: the evaluation relies on that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Used wherever a tween names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back shapes pull past their ends.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultElasticAmplitude = 1.0f;
// Length of one Elastic oscillation, as a fraction of the whole progress.
inline constexpr float kDefaultElasticPeriod = 0.3f;

// The shape parameter an ease uses when none is given: the overshoot of Back, the amplitude of Elastic.
float DefaultEaseShape(Ease ease);

// `shape` is the overshoot of the Back shapes and the amplitude of the Elastic ones; `period` is the
// Elastic period. The other shapes take no parameter (Bounce included) and ignore both.
// t is clamped to [0, 1]; the ends map exactly to 0 and 1.
float EaseValue(Ease ease, float t, float shape, float period);
inline float EaseValue(Ease ease, float t) {
    return EaseValue(ease, t, DefaultEaseShape(ease), kDefaultElasticPeriod);
}

}  // namespace Engine

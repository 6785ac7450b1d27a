#pragma once

#include "engine/reflect/EnumMacro.h"

namespace Engine {

// The standard easing shapes. Each maps progress t in [0, 1] to an eased progress that starts at 0 and
// ends at 1 (Back and Elastic overshoot on the way).
// Each family is listed as In, Out, InOut: the evaluation relies on that order.
// clang-format off
ENGINE_ENUM(Ease, int, (Linear, 0), (InSine, 1), (OutSine, 2), (InOutSine, 3), (InQuad, 4), (OutQuad, 5),
            (InOutQuad, 6), (InCubic, 7), (OutCubic, 8), (InOutCubic, 9), (InQuart, 10), (OutQuart, 11),
            (InOutQuart, 12), (InQuint, 13), (OutQuint, 14), (InOutQuint, 15), (InExpo, 16), (OutExpo, 17),
            (InOutExpo, 18), (InCirc, 19), (OutCirc, 20), (InOutCirc, 21), (InBack, 22), (OutBack, 23),
            (InOutBack, 24), (InElastic, 25), (OutElastic, 26), (InOutElastic, 27), (InBounce, 28),
            (OutBounce, 29), (InOutBounce, 30))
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

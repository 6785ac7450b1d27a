#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Every family is defined by its "in" shape; "out" is its mirror image and "in-out" joins the two halves.
float In(Ease family, float t, float shape, float period);

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (period <= 0.0f) period = kDefaultElasticPeriod;
    float phase;
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        phase = period / 4.0f;
    } else {
        phase = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - phase) * 2.0f * kPi / period) + 1.0f;
}

float In(Ease family, float t, float shape, float period) {
    switch (family) {
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::InBack:
            return t * t * ((shape + 1.0f) * t - shape);
        case Ease::InElastic:
            return 1.0f - OutElastic(1.0f - t, shape, period);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        default:
            return t;
    }
}

float Out(Ease family, float t, float shape, float period) {
    return 1.0f - In(family, 1.0f - t, shape, period);
}

float InOut(Ease family, float t, float shape, float period) {
    return t < 0.5f ? In(family, 2.0f * t, shape, period) / 2.0f
                    : 0.5f + Out(family, 2.0f * t - 1.0f, shape, period) / 2.0f;
}

// The "in" member of the family an ease belongs to; the enum lists each family as In, Out, InOut.
Ease Family(Ease ease) {
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    return static_cast<Ease>(static_cast<int>(Ease::InSine) + index / 3 * 3);
}

}  // namespace

float DefaultEaseShape(Ease ease) {
    return ease >= Ease::InElastic && ease <= Ease::InOutElastic ? kDefaultElasticAmplitude
                                                                 : kDefaultOvershoot;
}

float EaseValue(Ease ease, float t, float shape, float period) {
    if (!(t > 0.0f)) return 0.0f;  // also maps NaN to the start
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    const Ease family = Family(ease);
    // In-out Back pulls a little further so that each half overshoots as visibly as the one-sided shapes.
    if (ease == Ease::InOutBack) shape *= 1.525f;
    switch (static_cast<int>(ease) - static_cast<int>(family)) {
        case 0:
            return In(family, t, shape, period);
        case 1:
            return Out(family, t, shape, period);
        default:
            return InOut(family, t, shape, period);
    }
}

}  // namespace Engine

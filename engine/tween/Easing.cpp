#include "engine/tween/Easing.h"

#include <algorithm>
#include <utility>

namespace Engine {

Easing::Easing(Ease ease) : shape_(StandardEase{ease, DefaultEaseShape(ease), kDefaultElasticPeriod}) {}

Easing::Easing(Ease ease, float shape) : shape_(StandardEase{ease, shape, kDefaultElasticPeriod}) {}

Easing::Easing(Ease ease, float shape, float period) : shape_(StandardEase{ease, shape, period}) {}

Easing::Easing(AnimationCurve curve) : shape_(std::move(curve)) {}

Easing::Easing(std::function<float(float)> function) {
    if (function) {
        shape_ = std::move(function);
    }
}

float Easing::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (const auto* standard = std::get_if<StandardEase>(&shape_)) {
        return EaseValue(standard->ease, t, standard->shape, standard->period);
    }
    if (const auto* curve = std::get_if<AnimationCurve>(&shape_)) {
        return curve->Evaluate(curve->StartTime() + t * (curve->EndTime() - curve->StartTime()));
    }
    return std::get<std::function<float(float)>>(shape_)(t);
}

}  // namespace Engine

#pragma once

#include <functional>
#include <variant>

#include "engine/curves/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Engine {

// A standard shape with its parameters.
struct StandardEase {
    Ease ease = kDefaultEase;
    float shape = kDefaultOvershoot;
    float period = kDefaultElasticPeriod;
};

// The ease a tween runs with: a standard shape with its parameters, an authored curve (read over the
// span of its keys), or any function of progress.
class Easing {
public:
    Easing() = default;  // the default ease
    Easing(Ease ease);  // NOLINT(google-explicit-constructor): an Ease reads naturally where an Easing is due
    Easing(Ease ease, float shape);
    Easing(Ease ease, float shape, float period);
    explicit Easing(AnimationCurve curve);
    explicit Easing(std::function<float(float)> function);

    // Eased progress for t in [0, 1].
    float Evaluate(float t) const;

private:
    std::variant<StandardEase, AnimationCurve, std::function<float(float)>> shape_;
};

}  // namespace Engine

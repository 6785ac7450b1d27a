#pragma once

#include <algorithm>
#include <functional>
#include <memory>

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
// span of its keys), or any function of progress. Evaluated every frame by every tween, so the standard
// shapes take no indirection.
class Easing {
public:
    Easing() = default;  // the default ease
    Easing(Ease ease);  // NOLINT(google-explicit-constructor): an Ease reads naturally where an Easing is due
    Easing(Ease ease, float shape);
    Easing(Ease ease, float shape, float period);
    explicit Easing(AnimationCurve curve);
    explicit Easing(std::function<float(float)> function);

    // Eased progress for t in [0, 1] (clamped; the standard shapes clamp by themselves).
    float Evaluate(float t) const {
        if (custom_) return (*custom_)(std::clamp(t, 0.0f, 1.0f));
        return EaseValue(standard_.ease, t, standard_.shape, standard_.period);
    }

private:
    StandardEase standard_;
    // Curves and functions; shared between copies, since an ease never changes once made.
    std::shared_ptr<const std::function<float(float)>> custom_;
};

}  // namespace Engine

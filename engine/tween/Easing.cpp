/*
 * Sets up the two routes Evaluate chooses between: standard shapes fill standard_ and leave
 * custom_ null, while curves and functions become a shared callable in custom_.
 */
#include "engine/tween/Easing.h"

#include <utility>

namespace Engine {

Easing::Easing(Ease ease) : standard_{ease, DefaultEaseShape(ease), kDefaultElasticPeriod} {}

Easing::Easing(Ease ease, float shape) : standard_{ease, shape, kDefaultElasticPeriod} {}

Easing::Easing(Ease ease, float shape, float period) : standard_{ease, shape, period} {}

Easing::Easing(AnimationCurve curve)
    : custom_(std::make_shared<const std::function<float(float)>>([curve = std::move(curve)](float t) {
          return curve.Evaluate(curve.StartTime() + t * (curve.EndTime() - curve.StartTime()));
      })) {}

Easing::Easing(std::function<float(float)> function) {
    // An empty function leaves custom_ null, so the default ease runs instead of
    // std::bad_function_call being thrown on evaluation.
    if (function) custom_ = std::make_shared<const std::function<float(float)>>(std::move(function));
}

}  // namespace Engine

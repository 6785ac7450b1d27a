#include "ui/widgetlibrary/TimedFill.h"

#include <algorithm>

#include "engine/math/MathUtil.h"

namespace UI::Widgets {

bool TimedFill::Aim(float value, float current) {
    if (Engine::Math::Approximately(value, current)) return false;
    target_ = Engine::Math::Clamp01(value);
    directionSign_ = target_ >= current ? 1 : -1;
    return true;
}

bool TimedFill::HasArrived(float current) const {
    return Engine::Math::Approximately(current, target_);
}

float TimedFill::Advance(float current, float step) const {
    return directionSign_ > 0 ? std::min(current + step, target_) : std::max(current - step, target_);
}

}  // namespace UI::Widgets

/*
 * Keeps a target between 0 and 1 for a moving fill and works out its next value. Aim stores the
 * target and direction, which Next then uses on each call.
 */
#include "ui/widgetlibrary/TimedFill.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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

std::optional<float> TimedFill::Next(float current, float step) const {
    if (HasArrived(current)) return std::nullopt;
    // From 0.95 with step 0.1 towards 1, min picks 1 instead of 1.05.
    return directionSign_ > 0 ? std::min(current + step, target_) : std::max(current - step, target_);
}

std::string PercentText(float fill) {
    return fmt::format("{0}%", static_cast<int>(std::floor(fill * 100.0f)));
}

}  // namespace UI::Widgets

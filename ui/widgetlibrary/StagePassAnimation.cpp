/*
 * Keeps time for a stage pass; the owner polls Progress while active and calls Finish at 1.
 */
#include "ui/widgetlibrary/StagePassAnimation.h"

#include <utility>

#include "engine/math/MathUtil.h"
#include "engine/time/Time.h"

namespace UI::Widgets {

void StagePassAnimation::Start(std::function<void()> onFinished) {
    onFinished_ = std::move(onFinished);
    startTime_ = Engine::Time::ScaledTime();
    active_ = true;
}

float StagePassAnimation::Progress() const {
    if (duration_ <= 0.0f) return 1.0f;
    return Engine::Math::Clamp01((Engine::Time::ScaledTime() - startTime_) / duration_);
}

void StagePassAnimation::Finish() {
    active_ = false;
    // Taken out before the call, so a callback that calls Start again does not have its new
    // callback cleared afterwards.
    std::function<void()> onFinished = std::exchange(onFinished_, nullptr);
    if (onFinished) onFinished();
}

}  // namespace UI::Widgets

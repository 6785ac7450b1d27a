/*
 * Moves the shared frame times forward one step at a time, applies the scale to scaled time, and
 * passes the unscaled step to Clock.
 */
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Engine {

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Error(fmt::format("Time scale {} is refused; it stays {}", scale, timeScale_));
        return;
    }
    timeScale_ = scale;
}

void Time::Advance(double step) {
    ++frameCount_;
    unscaledDelta_ = step;
    // The scale is read here, so a change made mid-frame counts from the next step.
    delta_ = step * static_cast<double>(timeScale_);
    scaledTime_ += delta_;
    unscaledTime_ += step;
    realtime_ += step;
    Clock::FrameStepped(step);
}

void Time::Reset() {
    delta_ = 0.0;
    unscaledDelta_ = 0.0;
    scaledTime_ = 0.0;
    unscaledTime_ = 0.0;
    realtime_ = 0.0;
    timeScale_ = 1.0f;
    frameCount_ = 0;
}

}  // namespace Engine

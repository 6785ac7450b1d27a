/*
 * Runs the timer as a coroutine that adds one frame's time per step. The flags are its only link
 * to the control methods, so Stop and Reset take effect when the loop next tests isRunning_.
 */
#include "core/time/CustomTimer.h"

#include "engine/numbers/Rounding.h"
#include "engine/time/Time.h"

namespace Utils {

Engine::Routine CustomTimer::Start(int startTime) {
    if (isRunning_) co_return;
    elapsedTime_ = startTime;
    time_ = static_cast<float>(startTime);
    isRunning_ = true;
    isPaused_ = false;
    while (isRunning_) {
        Count();
        co_await Engine::Wait::NextFrame();
    }
}

void CustomTimer::Count() {
    if (isPaused_) return;
    time_ += Engine::Time::DeltaTime();
    // Out of the 32-bit range reads as its minimum, which reports nothing.
    const int whole = Engine::Numbers::ToInt32Explicit(time_);
    // The start value itself is not reported: from 30 with 0.5 s frames, 30.5 gives nothing and
    // 31.0 reports 31.
    if (whole > elapsedTime_) {
        elapsedTime_ = whole;
        timeTick_.Invoke(whole);
    }
}

void CustomTimer::Pause() {
    if (isRunning_ && !isPaused_) isPaused_ = true;
}

void CustomTimer::Resume() {
    if (isRunning_ && isPaused_) isPaused_ = false;
}

void CustomTimer::Stop() {
    isRunning_ = false;
    isPaused_ = false;
}

void CustomTimer::Reset() {
    time_ = 0.0f;
    elapsedTime_ = 0;
    isRunning_ = false;
    isPaused_ = false;
}

}  // namespace Utils

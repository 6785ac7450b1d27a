#pragma once

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Utils {

// Counts game time up from a start value and reports each new whole second. A plain object: its owner
// runs the routine that Start returns as a timed routine of one of its own components.
//
// Stopping and starting again within one frame would leave two routines counting (the old one sees
// the timer running again at its next step): start only while IsRunning() is false, and not in the
// frame of the Stop.
class CustomTimer {
public:
    // The tick routine. Its first step, in the frame it is started, sets both times to startTime and
    // counts that frame; a timer already running makes the new routine end at once, untouched.
    Engine::Routine Start(int startTime);
    void Pause();
    void Resume();
    // The routine ends at its next step; the times keep their values.
    void Stop();
    // Back to stopped at 0.
    void Reset();

    bool IsRunning() const { return isRunning_; }
    bool IsPaused() const { return isPaused_; }
    int ElapsedTime() const { return elapsedTime_; }

    // Raised with each new whole second, at most once a frame (seconds a long frame skips over are not
    // reported on their own).
    Engine::Event<int>& TimeTick() { return timeTick_; }

private:
    void Count();

    float time_ = 0.0f;
    bool isRunning_ = false;
    bool isPaused_ = false;
    int elapsedTime_ = 0;
    Engine::Event<int> timeTick_;
};

}  // namespace Utils

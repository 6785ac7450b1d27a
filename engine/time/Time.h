#pragma once

#include <cstdint>

namespace Engine {

// Frame time, advanced only by FrameLoop::Step: deterministic, never read from a wall clock.
// Values are those of the current frame (set in its first phase).
class Time {
public:
    // Scaled seconds of this frame (the step times the time scale).
    static float DeltaTime() { return static_cast<float>(delta_); }
    // The step itself.
    static float UnscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    // Scaled seconds since start.
    static float ScaledTime() { return static_cast<float>(scaledTime_); }
    static double ScaledTimeAsDouble() { return scaledTime_; }
    // Unscaled seconds since start.
    static float UnscaledTime() { return static_cast<float>(unscaledTime_); }
    static double UnscaledTimeAsDouble() { return unscaledTime_; }
    // Real seconds since start; advances by each step, whatever the time scale.
    static float RealtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double RealtimeAsDouble() { return realtime_; }

    static float TimeScale() { return timeScale_; }
    // 0 stops scaled time; a negative or non-finite scale is refused with an error line.
    static void SetTimeScale(float scale);

    // Frames stepped so far (the current frame's number; 0 before the first step).
    static int FrameCount() { return frameCount_ > INT32_MAX ? INT32_MAX : static_cast<int>(frameCount_); }
    static int64_t FrameCount64() { return frameCount_; }

    // Back to the start: zero times, scale 1, frame 0.
    static void Reset();

private:
    friend class FrameLoop;
    static void Advance(double step);

    static inline double delta_ = 0.0;
    static inline double unscaledDelta_ = 0.0;
    static inline double scaledTime_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline float timeScale_ = 1.0f;
    static inline int64_t frameCount_ = 0;
};

}  // namespace Engine

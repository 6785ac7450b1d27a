#pragma once

#include <memory>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/TimeZoneProvider.h"

namespace Engine {

// Every read of the wall clock or the monotonic clock goes through here, so that tests move time.
// Reads are thread-safe (the analytics client reads time off the main thread).
//
// Default (and after Resettables::ResetAll()): the system clock with the device's time zone. Test
// fixtures call SetFake after ResetAll; the runner's --now sets a fake clock that follows the frames.
class Clock {
public:
    static DateTime Now();     // local time, kind Local
    static DateTime UtcNow();  // kind Utc
    // Seconds since an arbitrary fixed start, never going backwards (not affected by wall-clock changes).
    static double MonotonicSeconds();

    // Freezes time at utcNow (a Local value is converted with localOffset, an Unspecified one is taken
    // as UTC) with a fixed local offset; the monotonic clock also stops and moves only with Advance.
    static void SetFake(DateTime utcNow, TimeSpan localOffset = TimeSpan::Zero);
    // Moves the fake wall clock and the fake monotonic clock forward (or backward: a device clock
    // set back; the monotonic clock never goes back). Ignored while the system clock is in use.
    static void Advance(TimeSpan span);
    // Sets the fake wall clock to another instant (a jump of the device clock) without touching the
    // monotonic clock. Ignored while the system clock is in use.
    static void SetFakeUtcNow(DateTime utcNow);
    static bool IsFake();
    static void UseSystem();

    // The device clock of a headless run: the wall clock set to a local time of the device's own zone
    // (the system zone, following TZ, is kept), then moved by every frame's unscaled step (see
    // FrameStepped), the monotonic clock with it. Until UseSystem or a reset.
    static void SetFakeFollowingFrames(DateTime localNow);
    // Called by Time for each frame step; moves a clock set by SetFakeFollowingFrames, else nothing.
    static void FrameStepped(double seconds);

    // The local time zone used by DateTime's local <-> UTC conversions: the device's zone with the
    // system clock, the fixed offset with a fake clock. Tests may install their own (a zone with DST).
    static std::shared_ptr<const TimeZoneProvider> LocalZone();
    static void SetLocalZone(std::shared_ptr<const TimeZoneProvider> zone);
};

}  // namespace Engine

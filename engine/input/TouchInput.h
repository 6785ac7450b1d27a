#pragma once

namespace Engine {

struct TouchEvent;
struct TouchState;

// The touch step at the start of the frame loop's input phase: drops the touches that left in the
// previous frame, applies at most one queued event per finger, updates the primary pointer, then
// delivers pointer downs and ups to the receivers.
class TouchInput {
public:
    static void RunInputPhase();
    // Touches, the queue, multi-touch (back on) and receivers; registered with Resettables.
    static void Reset();

private:
    static void ApplyPending(TouchState& state);
    static void Apply(TouchState& state, const TouchEvent& event);
};

}  // namespace Engine

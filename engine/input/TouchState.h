#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Engine {

// One scripted change of a finger, waiting for the input phase.
struct TouchEvent {
    enum class Kind : uint8_t { Begin, Move, End, Cancel };
    Kind kind = Kind::Begin;
    int finger = 0;
    Vector2 position;  // Begin and Move only
};

// The touches of the current frame and the driver's queue: written by the input phase and the driver,
// read by Touches and Pointer. Internal to engine/input.
struct TouchState {
    std::vector<Touch> touches;         // listed this frame, in order of beginning
    std::vector<TouchEvent> pending;    // in the order queued
    std::vector<int> ignoredFingers;    // began while multi-touch was off and another finger was down
    std::vector<int> fingersThisFrame;  // scratch: fingers that already had their event this frame
    bool multiTouchEnabled = true;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    Vector2 pointerPosition;  // the oldest listed touch, kept after the last one leaves

    static TouchState& Get();
    bool IsListedDown(int finger) const;
    bool IsIgnored(int finger) const;
    int DownCount() const;
};

}  // namespace Engine

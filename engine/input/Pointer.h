#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// The primary pointer that the touches make together: it goes down when the first touch begins,
// stays down while any touch is, and goes up when the last one ends or is cancelled.
class Pointer {
public:
    static bool WentDown();  // this frame
    static bool IsDown();
    static bool WentUp();  // this frame
    // Screen pixels of the oldest listed touch; after the last touch has left, where it was last.
    static Vector2 Position();
};

}  // namespace Engine

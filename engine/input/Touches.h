#pragma once

#include "engine/input/Touch.h"

namespace Engine {

// The fingers on the screen this frame, in order of beginning. A touch that ended or was cancelled
// stays listed in that frame and is gone in the next one. Updated at the start of the input phase.
class Touches {
public:
    static int Count();
    // Throws std::out_of_range outside [0, Count()).
    static const Touch& At(int index);

    // With multi-touch off, a finger that begins while another one is down is ignored for its whole
    // life (fingers already down stay). On by default.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace Engine

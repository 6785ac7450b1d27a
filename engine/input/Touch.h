#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumMacro.h"

namespace Engine {

// Where a finger is in its life on the screen during the current frame.
ENGINE_ENUM(TouchPhase, uint8_t, (Began, 0), (Moved, 1), (Held, 2), (Ended, 3), (Cancelled, 4))

// One finger on the screen this frame. Positions are screen pixels, origin bottom left; delta is the
// movement since the previous frame (zero in the frame the touch began or ended).
struct Touch {
    int finger = 0;
    Vector2 position;
    Vector2 delta;
    TouchPhase phase = TouchPhase::Began;

    // Still on the screen (began, moved or held), not in its last listed frame.
    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

}  // namespace Engine

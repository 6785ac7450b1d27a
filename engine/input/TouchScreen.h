#pragma once

#include <array>

#include "engine/math/Vector2.h"

namespace Engine {

// The scripted touch screen that tests and the bot play through. Calls queue events; each input phase
// applies at most one queued event per finger, so a Begin, two Moves and an End of one finger take
// four frames, while the events of different fingers land in the same frame. Positions are screen
// pixels, origin bottom left.
class TouchScreen {
public:
    // Fingers are ids of 0 or more; a negative one is refused with an error line.
    static void Begin(int finger, Vector2 position);
    static void Move(int finger, Vector2 position);
    static void End(int finger);
    static void Cancel(int finger);

    // Gestures on the lowest free fingers; they return the fingers used.
    // A tap: down in one frame, up in the next, at the same spot.
    static int Tap(Vector2 position);
    // Down at `from`, then `moveFrames` (at least 1) even steps to `to`, then up there.
    static int Drag(Vector2 from, Vector2 to, int moveFrames);
    // Two fingers side by side around `centre`, `fromDistance` apart, moving in `moveFrames` (at least 1)
    // even steps until they are `toDistance` apart, then both up.
    static std::array<int, 2> Pinch(Vector2 centre, float fromDistance, float toDistance, int moveFrames);

    // Every queued event has been applied.
    static bool Idle();

private:
    static int FreeFinger();
};

}  // namespace Engine

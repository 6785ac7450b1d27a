#pragma once

#include "engine/reflect/EnumMacro.h"

namespace Engine {

ENGINE_ENUM(ScreenOrientation, int, (Portrait, 1), (PortraitUpsideDown, 2), (LandscapeLeft, 3),
            (LandscapeRight, 4), (AutoRotation, 5))

// Which orientations the screen may turn to by itself while the orientation is AutoRotation.
struct AutoRotationFlags {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;

    bool operator==(const AutoRotationFlags&) const = default;
};

// The screen's orientation lock and auto-rotation flags. Headless nothing turns: the values are only
// recorded, for the game to set and tests to read.
class ScreenRotation {
public:
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static const AutoRotationFlags& AutoRotation();
    static void SetAutoRotation(const AutoRotationFlags& flags);
};

}  // namespace Engine

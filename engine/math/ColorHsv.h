#pragma once

#include "engine/math/Color.h"

namespace Engine {

// A colour as hue, saturation and value, each in 0..1 for colours within 0..1 (hue 0 is red, 1/3
// green, 2/3 blue).
struct ColorHsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;

    // Grey has no hue: it reads as 0, and so does black's saturation.
    static ColorHsv FromRgb(Color color);
    // Opaque. The hue wraps around (1.25 is 0.25) and a hue that is not a number reads as 0; the
    // saturation and value are used as given, so a saturation above 1 overshoots past the primaries.
    Color ToRgb() const;
};

}  // namespace Engine

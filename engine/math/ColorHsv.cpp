/*
 * Converts between RGB and a hue wheel cut into six equal parts, each starting at a primary or a
 * mixture of two. FromRgb finds the part from the largest channel and the offset from the other
 * two; ToRgb reverses this by picking which channels get the high, low and sliding values. Alpha
 * is dropped on the way in and comes back as 1.
 */
#include "engine/math/ColorHsv.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColorHsv ColorHsv::FromRgb(Color color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float chroma = max - min;
    ColorHsv hsv{0.0f, max > 0.0f ? chroma / max : 0.0f, max};
    // Grey must leave here, since the hue formulas divide by chroma.
    if (chroma <= 0.0f) return hsv;
    // Sixths of the wheel, measured from the primary that is largest.
    float sixths = 0.0f;
    if (max == color.r) {
        sixths = (color.g - color.b) / chroma;
        // Hues between magenta and red come out negative: (1, 0, 0.4) gives -0.4, which becomes
        // 5.6 sixths.
        if (sixths < 0.0f) sixths += 6.0f;
    } else if (max == color.g) {
        sixths = 2.0f + (color.b - color.r) / chroma;
    } else {
        sixths = 4.0f + (color.r - color.g) / chroma;
    }
    hsv.h = sixths / 6.0f;
    // A tiny negative offset plus 6 can round to exactly 6, and so to hue 1, which is red again.
    if (hsv.h >= 1.0f) hsv.h = 0.0f;
    return hsv;
}

Color ColorHsv::ToRgb() const {
    float hue = std::isfinite(h) ? h - std::floor(h) : 0.0f;
    if (hue >= 1.0f) hue = 0.0f;  // a tiny negative hue rounds up to exactly 1
    const float sixths = hue * 6.0f;
    const int sector = std::min(static_cast<int>(sixths), 5);
    const float within = sixths - static_cast<float>(sector);
    const float low = v * (1.0f - s);
    // Hue 1/12 at full s and v gives sector 0 and within 0.5, so rising is 0.5 and the result is
    // (1, 0.5, 0).
    const float falling = v * (1.0f - s * within);
    const float rising = v * (1.0f - s * (1.0f - within));
    switch (sector) {
        case 0:
            return {v, rising, low};
        case 1:
            return {falling, v, low};
        case 2:
            return {low, v, rising};
        case 3:
            return {low, falling, v};
        case 4:
            return {rising, low, v};
        default:
            return {v, low, falling};
    }
}

}  // namespace Engine

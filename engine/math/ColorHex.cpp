#include "engine/math/ColorHex.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Explicit rather than through the floating-point rounding mode, which other code may change.
int ToByte(float channel) {
    const float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    // In float, so that a channel written as n.5 / 255 lands on the half it stands for.
    const float scaled = clamped * 255.0f;
    const float lower = std::floor(scaled);
    const float fraction = scaled - lower;
    int value = static_cast<int>(lower);
    if (fraction > 0.5f || (fraction == 0.5f && value % 2 != 0)) ++value;
    return value;
}

}  // namespace

std::string ColorToHexRgb(Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex(6, '0');
    const int channels[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b)};
    for (int i = 0; i < 3; ++i) {
        hex[static_cast<size_t>(2 * i)] = kDigits[channels[i] >> 4];
        hex[static_cast<size_t>(2 * i + 1)] = kDigits[channels[i] & 0xF];
    }
    return hex;
}

}  // namespace Engine

#include "engine/math/ColorHex.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/numbers/Rounding.h"

namespace Engine {

namespace {

int ToByte(float channel) {
    const float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    // Scaled in float, so that a channel written as n.5 / 255 lands on the half it stands for.
    return static_cast<int>(Numbers::RoundHalfToEven(clamped * 255.0f));
}

}  // namespace

std::string ColorToHexRgb(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ColorToHexRgba(Color color) {
    return ColorToHexRgb(color) + fmt::format("{:02X}", ToByte(color.a));
}

}  // namespace Engine

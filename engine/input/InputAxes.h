#pragma once

#include <string_view>

namespace Engine {

// The raw input axes, each in [-1, 1] without smoothing: "Horizontal" (right positive) and "Vertical"
// (up positive), which a device maps to its keys or pad. A headless device has neither, so both read 0
// unless a test sets them.
class InputAxes {
public:
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";

    // An unknown axis reads 0, with an error line the first time it is asked for.
    static float GetRaw(std::string_view axis);
    // Tests: the device's reading of an axis, clamped to [-1, 1] (an unknown axis is refused with an
    // error line).
    static void SetRaw(std::string_view axis, float value);

    // Both axes back to 0; registered with Resettables.
    static void Reset();
};

}  // namespace Engine

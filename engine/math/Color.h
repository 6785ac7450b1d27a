/*
 * Does colour arithmetic on four plain floats, channel by channel and with alpha treated like the
 * others. The factories, WithAlpha and the operators return new values, so a colour changes only
 * through its public fields. Lerp limits t and hands on to LerpUnclamped, which does the blending.
 * No operation clamps a channel, so sums and differences can leave [0, 1].
 */
#pragma once

#include "engine/math/MathUtil.h"

namespace Engine {

// Linear RGBA, each channel nominally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is opaque black, the same value as Black().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // The colour channels are zero too, so blending Clear with White at 0.5 gives half-transparent
    // grey, not half-transparent white.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
    static Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static bool Approximately(Color x, Color y) {
        return Math::Approximately(x.r, y.r) && Math::Approximately(x.g, y.g) &&
               Math::Approximately(x.b, y.b) && Math::Approximately(x.a, y.a);
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled as well: White() * 0.5f is (0.5, 0.5, 0.5, 0.5). Follow with WithAlpha to
    // keep the opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Engine

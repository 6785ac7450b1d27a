/*
 * Provides the 2-D vector arithmetic that Rect and the larger vector types build on. Operations
 * return new values, and the compound assignments reuse the plain operators, so each rule is
 * written once. Lengths go through SqrMagnitude, and Lerp limits t before calling LerpUnclamped.
 * AxisOf gives access by index, so that layout-like code need not repeat itself for x and y.
 */
#pragma once

#include <cmath>

#include "engine/math/MathUtil.h"

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Enough for comparing lengths, without the square root: (3, 4) gives 25, and Magnitude gives
    // 5.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector, or zero for a (near) zero vector.
    Vector2 Normalized() const {
        const float m = Magnitude();
        // The limit avoids dividing by zero and scaling up noise. Callers can test the result
        // against Zero() exactly, because short vectors return precisely that.
        return m > 1e-5f ? Vector2{x / m, y / m} : Zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Multiplies component by component and gives a vector; Dot gives the sum of those products.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    // A t outside [0, 1] carries on past the ends: from 0 to 10 with t = 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Tolerance is applied per component, so a tiny x is not excused by a large y.
    static bool Approximately(Vector2 a, Vector2 b) {
        return Math::Approximately(a.x, b.x) && Math::Approximately(a.y, b.y);
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor is not caught and gives infinities or not a number, unlike Normalized.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison; use Approximately for computed values.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// A component by axis, 0 for x and 1 for y, for code that runs the same steps along both axes.
constexpr float& AxisOf(Vector2& v, int axis) {
    // Returns a reference, so assigning to the result changes v. Any axis other than 0 selects y.
    return axis == 0 ? v.x : v.y;
}
constexpr float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace Engine

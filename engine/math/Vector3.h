/*
 * Provides 3-D vector arithmetic in a space where x points right, y up and z forward. It follows
 * the same pattern as Vector2: new values from the plain operators, compound forms built on them,
 * and clamped blending that forwards to the unclamped one. A Vector2 converts to it implicitly
 * with z = 0, while going back takes an explicit XY() call. Quaternion and Ray use its Normalized
 * and Cross.
 */
#pragma once

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Two arguments are enough for a point in the z = 0 plane.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Being implicit, this lets a Vector2 be passed wherever a Vector3 is taken by value or const
    // reference.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: 2-D points widen implicitly

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Drops z without projecting or scaling: (1, 2, 3) becomes (1, 2).
    constexpr Vector2 XY() const { return {x, y}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector, or zero for a (near) zero vector.
    Vector3 Normalized() const {
        const float m = Magnitude();
        // Vectors no longer than 1e-5 become exactly zero. Quaternion::AngleAxis tests for that
        // value, and a Ray built from such a direction keeps a zero direction.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Zero();
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Right x Up is Forward, and Up x Right is Back.
    // Parallel vectors give zero, and the result has unit length only for perpendicular unit
    // vectors.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Both ends are fixed by the clamp: a negative t gives a, and a t above 1 gives b up to
    // rounding.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Each component must match within its own tolerance, so a z of 1e-30 against 0 fails however
    // large x and y are.
    static bool Approximately(Vector3 a, Vector3 b) {
        return Math::Approximately(a.x, b.x) && Math::Approximately(a.y, b.y) &&
               Math::Approximately(a.z, b.z);
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact, so rounding noise makes vectors unequal; it suits checks against constants such as
    // Zero().
    constexpr bool operator==(const Vector3&) const = default;
};

// Lets the scalar stand on the left, with the same result as v * s.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace Engine

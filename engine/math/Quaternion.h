#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// A rotation. Euler angles are degrees applied about z, then x, then y (y outermost), so that a 2-D
// rotation is the z angle alone; angles read back lie in [0, 360).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    // For unit quaternions the inverse is the conjugate.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Same rotation (q and -q are the same rotation).
    static bool Approximately(Quaternion a, Quaternion b);

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Inline: it runs for every level of every transform walk.
    Vector3 operator*(Vector3 v) const {
        // Most interface transforms never turn; the formula below leaves v as it is for them.
        if (x == 0.0f && y == 0.0f && z == 0.0f) return v;
        // v' = v + 2w (q x v) + 2 q x (q x v)
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace Engine

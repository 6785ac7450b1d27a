/*
 * Builds rotations from angles, turns them back into angles, and compares and blends them.
 * Half-angle trigonometry runs in double and is narrowed to float for storage. Methods that take
 * arbitrary quaternions normalise them first, because the matrix, arc-cosine and blending formulas
 * hold only for unit length.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine {

namespace {
// Axis 0 is x, 1 is y, anything else z. A quaternion stores the half angle: 90 degrees about x
// gives s = c = 0.7071.
Quaternion AxisRotation(double radians, int axis) {
    const auto s = static_cast<float>(std::sin(radians * 0.5));
    const auto c = static_cast<float>(std::cos(radians * 0.5));
    switch (axis) {
        case 0:
            return {s, 0.0f, 0.0f, c};
        case 1:
            return {0.0f, s, 0.0f, c};
        default:
            return {0.0f, 0.0f, s, c};
    }
}

double ToDegrees360(double radians) {
    return static_cast<double>(Math::Repeat360(static_cast<float>(radians * 180.0 / 3.14159265358979323846)));
}
}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    constexpr double toRad = 3.14159265358979323846 / 180.0;
    // EulerAngles takes apart this same y, x, z product, so the order must change in both or
    // neither.
    return (AxisRotation(yDegrees * toRad, 1) * AxisRotation(xDegrees * toRad, 0) *
            AxisRotation(zDegrees * toRad, 2))
        .Normalized();
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // Without a direction to turn about, the result is no rotation.
    if (n == Vector3::Zero()) return Identity();
    const double half = degrees * 3.14159265358979323846 / 360.0;
    const auto s = static_cast<float>(std::sin(half));
    return Quaternion{n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))}.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rows of the rotation matrix R = Ry * Rx * Rz that the decomposition needs.
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    const double ex = std::asin(sinX);
    double ey = 0.0;
    double ez = 0.0;
    if (std::fabs(sinX) < 0.9999995) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all into y.
        ey = std::atan2(-m20, m00);
    }
    // Negative angles come back wrapped: -30 reads as 330.
    return {static_cast<float>(ToDegrees360(ex)), static_cast<float>(ToDegrees360(ey)),
            static_cast<float>(ToDegrees360(ez))};
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value. The dot is the cosine of half the
    // angle: 0.7071 gives 2 x 45 = 90 degrees.
    const float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    return d >= 1.0f ? 0.0f : static_cast<float>(2.0 * std::acos(d) * 180.0 / 3.14159265358979323846);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Math::Clamp01(t);
    a = a.Normalized();
    b = b.Normalized();
    float d = Dot(a, b);
    // Negating one end keeps its rotation but makes the blend take the shorter arc.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal ends make sin(theta) approach zero, so a normalised linear blend replaces the
    // division below.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const double theta = std::acos(d);
    const double s = std::sin(theta);
    const auto wa = static_cast<float>(std::sin((1.0 - t) * theta) / s);
    const auto wb = static_cast<float>(std::sin(t * theta) / s);
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

bool Quaternion::Approximately(Quaternion a, Quaternion b) {
    // The tolerance accepts rotations up to about 0.16 degrees apart, whatever their sign.
    return std::fabs(Dot(a.Normalized(), b.Normalized())) > 1.0f - 1e-6f;
}

}  // namespace Engine

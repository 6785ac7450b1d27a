#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

// How a tween blends each kind of value. `Blend` is not clamped: Back and Elastic eases overshoot.
// `Shift` moves a value by `times` whole changes (incremental loops).
template <class T>
struct TweenValue;

template <std::floating_point T>
struct TweenValue<T> {
    static T Blend(T start, T end, float t) { return start + (end - start) * static_cast<T>(t); }
    static T Add(T a, T b) { return a + b; }
    static T Shift(T value, T start, T end, std::int64_t times) {
        return value + (end - start) * static_cast<T>(times);
    }
    static float Distance(T a, T b) { return static_cast<float>(std::abs(b - a)); }
};

// Integer tweens count: every step shows the nearest whole number, saturated to the type's range so that
// an overshooting ease or many incremental loops cannot overflow.
template <std::integral T>
struct TweenValue<T> {
    static T Saturate(long double v) {
        if (!(v == v)) return 0;
        if (v <= static_cast<long double>(std::numeric_limits<T>::min()))
            return std::numeric_limits<T>::min();
        if (v >= static_cast<long double>(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        return static_cast<T>(std::llround(v));
    }
    static T Blend(T start, T end, float t) {
        const long double s = start;
        return Saturate(s + (static_cast<long double>(end) - s) * t);
    }
    static T Add(T a, T b) { return Saturate(static_cast<long double>(a) + b); }
    static T Shift(T value, T start, T end, std::int64_t times) {
        return Saturate(value + (static_cast<long double>(end) - start) * static_cast<long double>(times));
    }
    static float Distance(T a, T b) { return static_cast<float>(std::abs(static_cast<long double>(b) - a)); }
};

inline float TweenLength(Vector2 v) {
    return v.Magnitude();
}
inline float TweenLength(Vector3 v) {
    return v.Magnitude();
}
inline float TweenLength(Vector4 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w);
}
inline float TweenLength(Color c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
}

// Vectors and colours blend channel by channel.
template <class T>
requires std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
         std::same_as<T, Color>
struct TweenValue<T> {
    static T Blend(T start, T end, float t) { return start + (end - start) * t; }
    static T Add(T a, T b) { return a + b; }
    static T Shift(T value, T start, T end, std::int64_t times) {
        return value + (end - start) * static_cast<float>(times);
    }
    static float Distance(T a, T b) { return TweenLength(b - a); }
};

// Rotations turn the short way about one axis; any t works, so overshooting eases turn past the end.
// Distances are angles in degrees (speed-based rotations run in degrees per second).
template <>
struct TweenValue<Quaternion> {
    static Quaternion Blend(Quaternion start, Quaternion end, float t) {
        return Turn(end * start.Inverse(), t) * start;
    }
    static Quaternion Add(Quaternion a, Quaternion b) { return (b * a).Normalized(); }
    static Quaternion Shift(Quaternion value, Quaternion start, Quaternion end, std::int64_t times) {
        return Turn(end * start.Inverse(), static_cast<float>(times)) * value;
    }
    static float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

    // `times` times the rotation `delta`, the short way round.
    static Quaternion Turn(Quaternion delta, float times) {
        delta = delta.Normalized();
        if (delta.w < 0.0f) delta = {-delta.x, -delta.y, -delta.z, -delta.w};
        const float sinHalf = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
        if (sinHalf < 1e-7f) return Quaternion::Identity();
        const float degrees = 2.0f * std::atan2(sinHalf, delta.w) * Math::Rad2Deg;
        return Quaternion::AngleAxis(degrees * times, Vector3{delta.x, delta.y, delta.z});
    }
};

}  // namespace Engine

/*
 * Stores four floats with component-wise sums, differences and scaling, and accepts the smaller
 * vectors in their place.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Four floats, as a material's vector property holds them.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Components left out are zero, w included, so nothing here marks a point by setting w to 1.
    constexpr Vector4(float xValue, float yValue, float zValue = 0.0f, float wValue = 0.0f)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // z and w keep their zero defaults.
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}          // NOLINT: smaller vectors widen implicitly
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Compares all four components exactly, with no tolerance.
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace Engine

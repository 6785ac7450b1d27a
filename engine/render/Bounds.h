#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// An axis-aligned box given by its centre and its full size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    // The box between two corners, `min` at or below `max` on every axis.
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vector3 Extents() const { return size * 0.5f; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine

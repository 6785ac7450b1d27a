#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Vector2.h"

namespace Engine {

// A collider's area in world units: the points within `radius` of the box around `center` with half
// sizes `halfSize` (a circle is a box of zero size). Edges count as inside.
struct ColliderShape2D {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 halfSize;
    float radius = 0.0f;

    bool Contains(Vector2 point) const {
        const float dx = std::max(std::abs(point.x - center.x) - halfSize.x, 0.0f);
        const float dy = std::max(std::abs(point.y - center.y) - halfSize.y, 0.0f);
        return dx * dx + dy * dy <= radius * radius;
    }

    bool operator==(const ColliderShape2D&) const = default;
};

}  // namespace Engine

/*
 * Turns a radius and world scale into a circle shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius > 0.0f ? radius : 0.0f;
}

ColliderShape2D CircleCollider2D::ShapeAt(Vector2 position, Vector2 scale) const {
    // Radius 0.5 at scale (-4, 2) gives 2; the sign of a mirrored scale is dropped.
    const float worldRadius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    return {ColliderShape2D::Kind::Circle, position, Vector2::Zero(), worldRadius};
}

}  // namespace Engine

/*
 * Turns size, world scale and edge radius into a box shape.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace Engine {

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius > 0.0f ? radius : 0.0f;
}

ColliderShape2D BoxCollider2D::ShapeAt(Vector2 position, Vector2 scale) const {
    // A mirrored object has a negative scale: size 2 at scale -3 still gives half size 3.
    const Vector2 halfSize{std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.y * scale.y) * 0.5f};
    return {ColliderShape2D::Kind::Box, position, halfSize, edgeRadius_};
}

}  // namespace Engine

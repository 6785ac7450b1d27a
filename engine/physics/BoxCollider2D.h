#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A box around its object's position: `Size` scaled by the object's world scale, grown on every side
// by the edge radius (in world units, not scaled), with rounded corners.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    float EdgeRadius() const { return edgeRadius_; }
    // Negative or not a number reads as 0.
    void SetEdgeRadius(float radius);

private:
    ColliderShape2D ShapeAt(Vector2 position, Vector2 scale) const override;

    Vector2 size_ = Vector2::One();
    float edgeRadius_ = 0.0f;
};

}  // namespace Engine

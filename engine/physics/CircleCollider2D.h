#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle around its object's position; the radius is scaled by the larger of the object's world
// scales in x and y.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius_; }
    // Negative or not a number reads as 0.
    void SetRadius(float radius);

private:
    ColliderShape2D ShapeAt(Vector2 position, Vector2 scale) const override;

    float radius_ = 0.5f;
};

}  // namespace Engine

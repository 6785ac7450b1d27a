#pragma once

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/PhysicsRayHit.h"

namespace Engine {

struct Ray;

// A 2-D collider: a static body in the physics world while the component is enabled on an active
// object, following the object's world position and scale (rotation is not followed). Point casts list
// colliders in the order they were created.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Counts up from 0 with every collider made since the last physics reset.
    std::uint64_t CreationOrder() const { return creationOrder_; }
    // In the physics world now: enabled on an active object.
    bool InWorld() const { return proxy_ != kNoProxy; }
    // The area the collider covers with its object where it is now, in world units.
    ColliderShape2D CurrentShape() const;
    // Whether the ray meets this collider's area (in its object's z plane) within maxDistance, whatever
    // its layer; only a collider in the world can be met. An area has no thickness, so a ray without a
    // z component meets none. False with `hit` cleared on a miss.
    bool Raycast(const Ray& ray, float maxDistance, PhysicsRayHit& hit);

protected:
    Collider2D();

    // The area for an object at `position` with world scale `scale`.
    virtual ColliderShape2D ShapeAt(Vector2 position, Vector2 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // The ray against `shape` in this object's z plane; fills `hit` when it meets it.
    bool Meets(const ColliderShape2D& shape, const Ray& ray, float maxDistance, PhysicsRayHit& hit);

    static constexpr int kNoProxy = -1;

    std::uint64_t creationOrder_;
    int proxy_ = kNoProxy;   // its box in the world's tree
    ColliderShape2D shape_;  // as the tree has it
    int worldSlot_ = -1;     // place in the world's collider list
};

}  // namespace Engine

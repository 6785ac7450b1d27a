#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsHit2D.h"
#include "engine/physics/PhysicsRayHit.h"

class b2DynamicTree;

namespace Engine {

class Collider2D;
struct Ray;

// The broad phase behind Physics: Box2D's dynamic tree with one box per collider in the world (its
// area's bounds), moved when the collider's area changes; a cast tests the exact area of the colliders
// whose box holds the point. No body, pair or step is kept: nothing here ever simulates, so adding a
// collider costs one tree insertion however many others overlap it. Engine-internal.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // Takes every collider out without touching it again (the world is about to go).
    void DetachAll();

    // Brings each box to its collider's current area, then casts (see Physics::CastPoint).
    int CastPoint(Vector2 point, std::span<PhysicsHit2D> hits);
    // Brings each box to its collider's current area, then casts (see Physics::Raycast).
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, PhysicsRayHit& hit);

private:
    class PointQuery;
    class RayQuery;

    void Sync();

    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Collider2D*> colliders_;
};

}  // namespace Engine

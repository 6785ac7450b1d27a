#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsHit2D.h"

class b2World;

namespace Engine {

class Collider2D;

// The Box2D world behind Physics: one static body per collider in the world, each with one fixture
// whose shape is rewritten in place when the collider's area changes. Engine-internal.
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

    // Brings each body to its collider's current area, then casts (see Physics::CastPoint).
    int CastPoint(Vector2 point, std::span<PhysicsHit2D> hits);

private:
    class PointQuery;

    void Sync();
    // The broad phase remembers every moved proxy until the world steps; an empty step hands them over
    // so that list stays short in a world that never simulates.
    void SettleMoves();

    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;
};

}  // namespace Engine

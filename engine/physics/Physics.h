#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsHit2D.h"

namespace Engine {

class PhysicsWorld;

// The 2-D physics world: the colliders' areas in a broad-phase tree, queried by point casts.
class Physics {
public:
    // The colliders whose area holds `point`, the earliest created first, as many as `hits` holds;
    // returns how many were written. The areas first follow their objects' current position and scale.
    // Allocates nothing (a moved box frees the tree node it takes).
    static int CastPoint(Vector2 point, std::span<PhysicsHit2D> hits);

    // An empty world (colliders still enabled leave it) and creation order from 0 again; the layer
    // names are read again. Part of the engine world's reset.
    static void Reset();

private:
    friend class Collider2D;

    static PhysicsWorld& World();
    static std::uint64_t NextCreationOrder();
};

}  // namespace Engine

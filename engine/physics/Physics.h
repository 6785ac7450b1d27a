#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsHit2D.h"
#include "engine/physics/PhysicsRayHit.h"

namespace Engine {

class PhysicsWorld;
struct Ray;

// The 2-D physics world: the colliders' areas in a broad-phase tree, queried by point and ray casts.
class Physics {
public:
    // The colliders whose area holds `point`, the earliest created first, as many as `hits` holds;
    // returns how many were written. The areas first follow their objects' current position and scale.
    // Allocates nothing (a moved box frees the tree node it takes).
    static int CastPoint(Vector2 point, std::span<PhysicsHit2D> hits);

    // Every layer (bit n stands for layer n).
    static constexpr int kAllLayers = -1;

    // The nearest collider on a layer of `layerMask` whose area the ray meets within maxDistance (a
    // collider's area lies in its object's z plane; among areas met at the same distance the earliest
    // created). False with `hit` cleared when none. Allocates nothing.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, PhysicsRayHit& hit);

    // An empty world (colliders still enabled leave it) and creation order from 0 again; the layer
    // names are read again. Part of the engine world's reset.
    static void Reset();

private:
    friend class Collider2D;

    static PhysicsWorld& World();
    static std::uint64_t NextCreationOrder();
};

}  // namespace Engine

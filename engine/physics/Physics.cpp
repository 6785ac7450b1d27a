/*
 * Forwards the static casts to one process-wide PhysicsWorld, built on first use and held beside
 * the creation-order counter. A reset drops both, and the next call to World() builds an empty
 * world.
 */
#include "engine/physics/Physics.h"

#include <memory>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

struct PhysicsState {
    std::unique_ptr<PhysicsWorld> world;
    std::uint64_t nextCreationOrder = 0;
};

PhysicsState& State() {
    static PhysicsState state;
    return state;
}

}  // namespace

int Physics::CastPoint(Vector2 point, std::span<PhysicsHit2D> hits) {
    return World().CastPoint(point, hits);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, PhysicsRayHit& hit) {
    return World().Raycast(ray, maxDistance, layerMask, hit);
}

void Physics::Reset() {
    PhysicsState& state = State();
    // Destroying the world detaches the colliders still in it, so none keeps a proxy into the
    // freed tree.
    state.world.reset();
    state.nextCreationOrder = 0;
    PhysicsLayers::Reset();
}

PhysicsWorld& Physics::World() {
    std::unique_ptr<PhysicsWorld>& world = State().world;
    if (!world) world = std::make_unique<PhysicsWorld>();
    return *world;
}

std::uint64_t Physics::NextCreationOrder() {
    return State().nextCreationOrder++;
}

}  // namespace Engine

#include "core/pools/Pools.h"

#include "engine/core/Resettables.h"

namespace GameSystem::PoolSystem {

namespace {
PoolHub& TheHub() {
    static PoolHub hub;
    return hub;
}

// Back to the start: default sizes and an empty hub. The pools are dropped, not disposed: this runs
// after the engine reset has already destroyed their copies.
const bool resetRegistered = Engine::Resettables::Register("GameSystem.PoolSystem.Pools", [] {
    Pools::SetDefaultPrefillAmount(Pools::InitialPrefillAmount);
    Pools::SetDefaultCapacity(Pools::InitialCapacity);
    Pools::SetDefaultMaxSize(Pools::InitialMaxSize);
    TheHub() = PoolHub();
});
}  // namespace

PoolHub& Pools::Hub() {
    return TheHub();
}

}  // namespace GameSystem::PoolSystem

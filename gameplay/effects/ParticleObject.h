#pragma once

#include "core/pools/IPoolObject.h"
#include "engine/objects/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace GameSystem::VFXSystem {

// The root of a pooled effect: the particle system that a play starts. Its pool hooks do nothing.
class ParticleObject : public Engine::Component, public PoolSystem::IPoolObject {
public:
    Engine::ParticleSystem* particle = nullptr;  // set by the template

    void OnGet() override {}
    void OnRelease() override {}
};

}  // namespace GameSystem::VFXSystem

#pragma once

#include <memory>
#include <unordered_map>

#include "core/managers/ManagerBase.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "gameplay/effects/ParticlePool.h"
#include "gameplay/effects/ParticleSource.h"
#include "gameplay/effects/ParticleType.h"

namespace GameSystem::VFXSystem {

// Plays the gameplay's one-shot effects at world positions: one pool of effect copies per particle type,
// built when the manager is created from `particleSource`; each play takes a copy and gives it back
// after a delay in real time. Plays of one type overlap freely; each pool keeps at most five idle
// copies.
class VFXManager : public Managers::ManagerBase<VFXManager> {
public:
    ParticleSource particleSource;  // set by the scene before the manager wakes

    // Places and turns a copy of the type's effect and starts its particle system.
    void PlayParticle(ParticleType type, Engine::Vector3 position, Engine::Quaternion rotation,
                      float destroyDelay = 1.0f);
    // The find variant: a combo effect gets the burst of `currentComboIndex`; the particle system starts
    // when the pool activates the copy.
    void PlayParticle(ParticleType type, Engine::Vector3 position, Engine::Quaternion rotation,
                      int currentComboIndex, float destroyDelay = 1.0f);

protected:
    void Awake() override;

private:
    void CreatePool(ParticleType type, const Engine::TemplateRef& particleTemplate);
    // A placed copy from the type's pool, released after `destroyDelay`; null (with an error line) when
    // the type has no pool.
    ParticleObject* TakePlaced(ParticleType type, Engine::Vector3 position, Engine::Quaternion rotation,
                               float destroyDelay);

    std::unordered_map<ParticleType, std::unique_ptr<Gameplay::ParticlePool>> particlePools_;
};

}  // namespace GameSystem::VFXSystem

#pragma once

#include "core/pools/APool.h"
#include "gameplay/effects/ParticleObject.h"

namespace GameSystem::Gameplay {

// Copies of one effect template; the effects manager makes one per particle type itself.
class ParticlePool : public PoolSystem::APool<VFXSystem::ParticleObject> {};

}  // namespace GameSystem::Gameplay

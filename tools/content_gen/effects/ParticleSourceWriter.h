#pragma once

#include "gameplay/effects/ParticleSource.h"

namespace ContentGen {

// The effect template of every particle type (assets/Settings/ParticleSource.json).
GameSystem::VFXSystem::ParticleSource BuildParticleSource();

}  // namespace ContentGen

#pragma once

#include "core/containers/SerializedDictionary.h"
#include "engine/objects/TemplateRef.h"
#include "gameplay/effects/ParticleEnums.h"

namespace GameSystem::Managers {

// The particle template per particle name; set on the particle manager.
class ParticleDictionary : public ::Common::SerializedDictionary<ParticleEnums, Engine::TemplateRef> {};

}  // namespace GameSystem::Managers

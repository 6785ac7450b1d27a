#pragma once

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Managers {

// The particle templates the particle manager keeps a live copy of.
ENGINE_ENUM(ParticleEnums, int32_t, (None, 0))

}  // namespace GameSystem::Managers

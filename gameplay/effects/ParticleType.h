#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::VFXSystem {

// The one-shot effects of the gameplay, each with a pool of its own in the effects manager.
ENGINE_ENUM(ParticleType, int32_t, (ItemSelectedZibbet, 0), (Hint, 1), (ProgressClaimed, 2), (Mistake, 3),
            (ItemSelectedCat, 4), (ItemSelectedBunny, 5), (ItemSelectedFrog, 6), (ItemSelectedDog, 7),
            (ItemSelectedDuck, 8), (ItemSelectedNotFound, 404))

}  // namespace GameSystem::VFXSystem

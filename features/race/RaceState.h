#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Modules::Race {

// Saved as its number; NotStarted before the first race.
ENGINE_ENUM(RaceState, int32_t, (OnGoing, 0), (Finished, 1), (RewardClaimed, 2), (NotStarted, 3))

}  // namespace GameSystem::Modules::Race

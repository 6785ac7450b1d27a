#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Enum {

// Saved as its number. NotEligible is the state before the first unlock.
ENGINE_ENUM(TournamentState, int32_t, (NotEligible, 0), (ComingSoon, 1), (OnGoing, 2), (Finished, 3),
            (RewardClaimed, 4), (NotStarted, 5))

}  // namespace GameSystem::Enum

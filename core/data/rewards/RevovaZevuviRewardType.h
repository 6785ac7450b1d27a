#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::RevovaZevuvi::Reward {

// The booster rewards of the progress bar and the daily tasks.
ENGINE_ENUM(RevovaZevuviRewardType, int32_t, (None, 0), (Hint, 1), (Rocket, 2), (UnlimitedLive, 3))

}  // namespace GameSystem::RevovaZevuvi::Reward

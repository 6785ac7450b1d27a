/*
 * Declares the five ad break states as int32_t values 0 to 4.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::AdBreakSystem {

ENGINE_ENUM(AdBreakState, int32_t, (Paused, 0), (Protection, 1), (Counting, 2), (Unavailable, 3), (NoAds, 4))

}  // namespace GameSystem::AdBreakSystem

#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive {

// The one-time hints shown when the player first meets a situation.
ENGINE_ENUM(AdaptiveTutorialType, int32_t, (None, 0), (Pan, 1), (Mistake, 2), (LevelTime, 3), (Rocket, 4),
            (ComboRocket, 5))

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive

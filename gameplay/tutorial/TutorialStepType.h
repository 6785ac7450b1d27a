#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// What a step of the first-level tutorial asks of the player.
ENGINE_ENUM(TutorialStepType, int32_t, (SelectItem, 0), (Zoom, 1), (ShowHint, 2), (LevelTime, 3),
            (ZoomSelect, 4))

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem

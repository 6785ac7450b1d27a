#pragma once

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::WinStreakEvent {

// The look of a stage of the win-streak tower: its background sprite.
ENGINE_ENUM(WinStreakEventStepType, int32_t, (Default, 0), (Completed, 1), (GrandPrize, 2))

}  // namespace GameSystem::WinStreakEvent

#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Gameplay {

// Names one amount of the level result.
ENGINE_ENUM(GameplayDataType, int32_t, (Gold, 0), (Star, 1), (Health, 2), (ProgressiveEvent, 3))

}  // namespace GameSystem::Gameplay

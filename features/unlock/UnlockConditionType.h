#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::UnlockSystem {

// What an unlock condition counts.
ENGINE_ENUM(UnlockConditionType, int32_t, (Level, 0), (Star, 1), (Day, 2))

}  // namespace GameSystem::UnlockSystem

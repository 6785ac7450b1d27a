#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::LevelSystem {

// The saved status of the current level; it survives a restart.
ENGINE_ENUM(LevelFinishStatus, int32_t, (None, -1), (Ongoing, 0), (PreFailed, 1), (Succeeded, 2), (FinishFailed, 3))

}  // namespace GameSystem::LevelSystem

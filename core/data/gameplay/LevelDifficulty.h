/*
 * Grades a level; a new GameplayResultData starts at Normal.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::LevelSystem {

ENGINE_ENUM(LevelDifficulty, int32_t, (Normal, 0), (Hard, 1))

}  // namespace GameSystem::LevelSystem

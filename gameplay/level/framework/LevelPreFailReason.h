#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::LevelSystem {

// Why a level pre-failed. The member names are the analytics detail texts.
ENGINE_ENUM(LevelPreFailReason, int32_t, (fail, 0), (fail_move, 1), (fail_time, 2), (fail_life, 3),
            (fail_gameplay, 4))

}  // namespace GameSystem::LevelSystem

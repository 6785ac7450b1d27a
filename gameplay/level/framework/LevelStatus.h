#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::LevelSystem {

// Where the level being played stands; kept by its controller and mirrored by the level manager.
ENGINE_ENUM(LevelStatus, int32_t, (None, 0), (Prepared, 1), (Started, 2), (PreFailed, 3), (Continued, 4),
            (FinishSuccess, 5), (FinishFail, 6))

}  // namespace GameSystem::LevelSystem

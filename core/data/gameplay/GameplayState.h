#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Enum {

// The gameplay manager's state of the level run.
ENGINE_ENUM(GameplayState, int32_t, (None, 0), (Creating, 1), (UserControl, 2), (PreFail, 3), (FinishFail, 4),
            (FinishSuccess, 5))

}  // namespace GameSystem::Enum

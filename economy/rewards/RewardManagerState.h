#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace UI::RewardSystem {

// Where the menu's reward run stands.
ENGINE_ENUM(RewardManagerState, int32_t, (None, 0), (Idle, 1), (Running, 2), (Finished, 3))

}  // namespace UI::RewardSystem

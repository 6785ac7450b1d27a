#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::LevelSystem {

// The detail of a level analytics event; sent as the lower-cased member name.
ENGINE_ENUM(ProgressDetail, int32_t, (experience, 0), (start, 1), (start_gameplay_window, 2), (success, 3),
            (fail, 4), (fail_move, 5), (fail_life, 6), (fail_time, 7), (fail_gameplay, 8),
            (continue_with_ad, 9), (continue_with_iap, 10), (continue_with_coin, 11), (wrong_click, 12),
            (checkpoint, 13), (checkpoint_first_level, 14))

}  // namespace GameSystem::LevelSystem

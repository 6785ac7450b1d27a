#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

// Kinds and details of the three gameplay requests. The member names of the start and finish details
// are also the analytics detail texts.
namespace GameSystem::Gameplay {

ENGINE_ENUM(GameplayActionType, int32_t, (Start, 0), (Finish, 1), (Home, 2))

ENGINE_ENUM(GameplayStartType, int32_t, (Start, 0), (Next, 1), (Continue, 2), (Retry, 3))

ENGINE_ENUM(GameplayStartActionDetail, int32_t, (start, 0), (start_app_open, 1), (start_gameplay_window, 2),
            (continue_with_currency, 3), (continue_with_ad, 4), (continue_with_iap, 5))

ENGINE_ENUM(GameplayFinishActionDetail, int32_t, (fail, 0), (fail_approved, 1), (fail_gameplay, 2),
            (success, 3))

ENGINE_ENUM(GameplayHomeActionDetail, int32_t, (success, 0), (fail, 1), (in_game_settings_quit, 2))

}  // namespace GameSystem::Gameplay

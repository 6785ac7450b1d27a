#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// A first-level tutorial step's analytics name and number.
ENGINE_ENUM(TutorialStepName, int32_t, (none, 0), (select_first, 1), (zoom_in, 2), (select_second, 3),
            (show_hint, 4), (zoom_select, 5), (level_time, 6))

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem

#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Managers {

// The application's state, owned by the application object: loading, the main menu or a level.
ENGINE_ENUM(AppState, int32_t, (None, 0), (Loading, 1), (Menu, 2), (Gameplay, 3))

}  // namespace GameSystem::Managers

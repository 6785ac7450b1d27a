#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::InputSystem {

// The level's input state: taps, pans and zooms act only while it is Started.
ENGINE_ENUM(InputState, int32_t, (Started, 0), (Paused, 1), (Finished, 2))

}  // namespace GameSystem::InputSystem

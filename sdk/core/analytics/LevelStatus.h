#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// How a level attempt went, as the analytics fan-out reports it (not the game's own level status).
ENGINE_ENUM(LevelStatus, int32_t, (Fail, 0), (Success, 1), (Start, 2), (Skip, 3), (Retry, 4), (Halt, 5))

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics

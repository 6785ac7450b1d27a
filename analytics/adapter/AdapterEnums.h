#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::Pondmetrics::Core {

// Written by their member names into consent events.
ENGINE_ENUM(ConsentResult, int32_t, (accept, 0), (reject, 1))
ENGINE_ENUM(GameScreen, int32_t, (sign_up, 0))

}  // namespace Kelmwick::Pondmetrics::Core

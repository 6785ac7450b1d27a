#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem {

// Which particle effect plays as the gameplay window's side rockets.
ENGINE_ENUM(SideRocketType, int32_t, (Puf, 0), (Star, 1));

}  // namespace GameSystem

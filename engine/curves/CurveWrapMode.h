#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Engine {

// How a curve reads before its first key or after its last: held at the end value, repeated, or
// repeated back and forth.
ENGINE_ENUM(CurveWrapMode, int32_t, (Clamp, 0), (Loop, 1), (PingPong, 2))

}  // namespace Engine

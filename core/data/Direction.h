#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::Enum {

// A side or corner, for alignments and swipe directions.
ENGINE_ENUM(Direction, int32_t, (None, -1), (Right, 0), (Left, 1), (Top, 2), (Down, 3), (RightTop, 4),
            (RightDown, 5), (LeftTop, 6), (LeftDown, 7))

}  // namespace GameSystem::Enum

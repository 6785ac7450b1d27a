#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Common {

// Flag-shaped, but a threshold compared as a number: a line is written when the level is at least its own.
ENGINE_FLAGS(LogLevel, int32_t, (None, 0), (Error, 1), (Warning, 2), (Info, 4), (Debug, 8))

}  // namespace Common

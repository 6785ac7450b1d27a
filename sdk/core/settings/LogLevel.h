#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core {

// The SDK's log levels, compared as numbers: a line is written when the level is at least its own.
ENGINE_ENUM(LogLevel, int32_t, (None, 0), (Error, 1), (Warning, 2), (Info, 4), (Debug, 8))

}  // namespace Kelmwick::DaduzidozURE::Core

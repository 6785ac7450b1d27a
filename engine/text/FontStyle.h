#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Engine {

// How a text is set. UpperCase: its writers store it upper-cased in the current language.
ENGINE_FLAGS(FontStyles, uint32_t, (Normal, 0), (UpperCase, 1))

}  // namespace Engine

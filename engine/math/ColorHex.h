#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Engine {

// "RRGGBB", upper case, for rich-text colour tags: each channel clamped to 0..1 (not a number reads as
// 0), times 255, rounded half to even. Alpha is left out.
std::string ColorToHexRgb(Color color);
// "RRGGBBAA": the same, with alpha as a fourth channel.
std::string ColorToHexRgba(Color color);

}  // namespace Engine

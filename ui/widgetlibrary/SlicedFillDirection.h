#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Widgets {

// Where a bar's fill grows towards.
ENGINE_ENUM(SlicedFillDirection, int32_t, (Right, 0), (Left, 1), (Up, 2), (Down, 3))

// Makes the image a sliced-filled bar growing that way: Right and Left fill horizontally from the left
// and the right edge, Up and Down vertically from the bottom and the top.
void SetSlicedFillDirection(::UI::Common::AdvancedImage& image, SlicedFillDirection direction);

}  // namespace UI::Widgets

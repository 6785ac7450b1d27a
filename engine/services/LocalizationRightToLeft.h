#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Reverses each line's code points for display of a right-to-left text by a left-to-right renderer,
// keeping every run of digits (ASCII and Arabic-Indic) in reading order. Lines end at "\n" (a "\r"
// before it stays at the line's end); a byte that is not valid UTF-8 moves as one unit.
std::string FixRightToLeft(std::string_view text);

}  // namespace Engine

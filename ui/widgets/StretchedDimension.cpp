/*
 * Turns the four insets into text and into a hash that agrees with the defaulted equality.
 */
#include "ui/widgets/StretchedDimension.h"

#include <fmt/format.h>

#include "engine/numbers/NumberFormat.h"

namespace UI::Common {

std::string StretchedDimension::ToString() const {
    using Engine::Numbers::Format;
    // Doubled braces print as single ones.
    return fmt::format("StretchedDimension {{ Left = {0}, Top = {1}, Right = {2}, Bottom = {3} }}",
                       Format(Left), Format(Top), Format(Right), Format(Bottom));
}

}  // namespace UI::Common

size_t std::hash<UI::Common::StretchedDimension>::operator()(
    const UI::Common::StretchedDimension& value) const noexcept {
    size_t seed = 0;
    // Multiplying by 31 before each side makes the order count, so swapping Left and Top normally
    // gives another hash. Overflow simply wraps, as size_t is unsigned.
    for (const float part : {value.Left, value.Top, value.Right, value.Bottom})
        // -0 and 0 compare equal, so they must hash alike.
        seed = seed * 31 + std::hash<float>{}(part == 0.0f ? 0.0f : part);
    return seed;
}

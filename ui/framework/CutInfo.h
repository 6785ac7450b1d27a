#pragma once

#include <array>
#include <string>

#include "engine/math/Vector2.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Common {

// What a sliced-filled image trims off its nine-slice areas. Each array has two entries per column
// (horizontal) or row (vertical) of the grid, k = 0 low border, 1 middle, 2 high border:
// - cuts (rect units): 2k the length trimmed off the high end, 2k + 1 off the low end;
// - percentages: 2k the share of the area's texture kept from its low end (places the high edge's
//   uv), 2k + 1 the share kept from its high end (places the low edge's);
// - centre cuts: x moves the high border toward the low side, y the low border toward the high side,
//   so a whole cap stays attached to a shortened centre.
struct AdvancedImage::CutInfo {
    using Lengths = std::array<float, 6>;

    Lengths horizontalCuts{};
    Lengths verticalCuts{};
    Lengths horizontalPercentages{};
    Lengths verticalPercentages{};
    Engine::Vector2 horizontalCenterCuts;
    Engine::Vector2 verticalCenterCuts;

    // Nothing cut.
    CutInfo() { SetFull(); }
    // The named axis takes the values, the other is full.
    CutInfo(const Lengths& cuts, const Lengths& percentages, Engine::Vector2 centerCuts, bool isVertical);

    // Both axes uncut: zero cuts, percentages of 1, no centre cuts.
    void SetFull();

    // Four lines: each array's name and its values joined by ", ".
    std::string ToString() const;

    bool operator==(const CutInfo&) const = default;
};

}  // namespace UI::Common

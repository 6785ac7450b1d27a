#pragma once

#include <array>

#include "engine/math/Vector4.h"
#include "ui/framework/CutInfo.h"
#include "ui/framework/Vector2x2.h"

namespace UI::Common::SlicedCuts {

using CutInfo = AdvancedImage::CutInfo;

// One axis of a nine-slice frame in rect units: its length, the adjusted borders at its low and high
// ends and the transparent padding inside them.
struct Axis {
    float length = 0;
    float lowBorder = 0;
    float highBorder = 0;
    float lowPadding = 0;
    float highPadding = 0;
};

// How the axis is filled: `amount` of it stays, the end kept is the high one (right, top) or the low
// one; with `centerFirst` the centre is used up before the far cap.
struct Fill {
    float amount = 1;
    bool keepHighEnd = false;
    bool centerFirst = false;
};

// The cuts of a frame filled along one axis (the other stays whole). The cut takes the far padding
// first, then the far cap and the centre in the fill's order, then the near cap; a zero-length area
// keeps 0 of its texture.
CutInfo ForAxis(const Axis& axis, const Fill& fill, bool vertical);

// The drawn rectangles of the nine areas, indexed by area (column × 3 + row), from the grid's four
// positions per axis.
using AreaPositions = std::array<Vector2x2, 9>;
AreaPositions FilledQuadPositions(const CutInfo& cuts, const std::array<float, 4>& xs,
                                  const std::array<float, 4>& ys);

// The texture shares of an area (column × 3 + row): (horizontal 2k, horizontal 2k + 1, vertical 2m,
// vertical 2m + 1). An area outside 0..8 raises std::out_of_range naming "areaType".
// Inline: each rebuild reads it for all nine areas.
[[noreturn]] void ThrowAreaOutOfRange(int area);
inline Engine::Vector4 Percentages(int area, const CutInfo& cuts) {
    if (area < 0 || area > 8) ThrowAreaOutOfRange(area);
    const int column = area / 3;
    const int row = area % 3;
    return {cuts.horizontalPercentages[2 * column], cuts.horizontalPercentages[2 * column + 1],
            cuts.verticalPercentages[2 * row], cuts.verticalPercentages[2 * row + 1]};
}

}  // namespace UI::Common::SlicedCuts

/*
 * Turns a fill amount into trims and then into the rectangles to draw. ForAxis spends one cut
 * length area by area through Take, so the order of its calls decides what vanishes first, and
 * stores the result in a CutInfo. FilledQuadPositions applies those trims to the grid positions,
 * while Percentages reads the texture shares from the same CutInfo, which keeps geometry and
 * texture in step.
 */
#include "ui/framework/SlicedCuts.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace UI::Common::SlicedCuts {

namespace {

// A cut of 60 from a length of 160 keeps 0.625. Without the zero test, 0 / 0 would give NaN, and a
// CutInfo holding NaN does not even equal itself.
float Kept(float cut, float length) {
    return length == 0 ? 0.0f : 1.0f - cut / length;
}

// Takes up to `room` of what is left to cut.
float Take(float& cut, float room) {
    const float taken = std::min(room, cut);
    cut -= taken;
    return taken;
}

}  // namespace

CutInfo ForAxis(const Axis& axis, const Fill& fill, bool vertical) {
    const float center = axis.length - axis.lowBorder - axis.highBorder;
    const float lowCap = axis.lowBorder - axis.lowPadding;
    const float highCap = axis.highBorder - axis.highPadding;
    float cut = axis.length * (1.0f - fill.amount);
    float low = 0;
    float middle = 0;
    float high = 0;
    CutInfo::Lengths cuts{};
    Engine::Vector2 centerCuts;
    if (fill.keepHighEnd) {
        // The taken length is dropped on purpose: padding is transparent, so it uses up part of
        // the cut without moving an edge.
        Take(cut, axis.lowPadding);
        if (fill.centerFirst) {
            middle = Take(cut, center);
            low = Take(cut, lowCap);
            high = Take(cut, highCap);
            cuts = {0, middle + low, 0, middle, 0, high};
            centerCuts = {0, middle};
        } else {
            low = Take(cut, lowCap);
            middle = Take(cut, center);
            high = Take(cut, highCap);
            cuts = {0, low, 0, middle, 0, high};
        }
    } else {
        Take(cut, axis.highPadding);
        if (fill.centerFirst) {
            middle = Take(cut, center);
            high = Take(cut, highCap);
            low = Take(cut, lowCap);
            // The high cap slides down by the centre's cut, so its far edge moves by both lengths.
            // With length 200, borders of 20, no padding and amount 0.15, the cut is 170: middle
            // 160, high 10. The cap's edges go from 180 and 200 to 20 and 30.
            cuts = {low, 0, middle, 0, middle + high, 0};
            centerCuts = {middle, 0};
        } else {
            high = Take(cut, highCap);
            middle = Take(cut, center);
            low = Take(cut, lowCap);
            cuts = {low, 0, middle, 0, high, 0};
        }
    }
    // Shares use each area's own cut, not the entries of cuts, where a cap's value may include the
    // centre's shift.
    const float kLow = Kept(low, lowCap);
    const float kMiddle = Kept(middle, center);
    const float kHigh = Kept(high, highCap);
    const CutInfo::Lengths percentages = fill.keepHighEnd ? CutInfo::Lengths{1, kLow, 1, kMiddle, 1, kHigh}
                                                          : CutInfo::Lengths{kLow, 1, kMiddle, 1, kHigh, 1};
    return CutInfo(cuts, percentages, centerCuts, vertical);
}

AreaPositions FilledQuadPositions(const CutInfo& cuts, const std::array<float, 4>& xs,
                                  const std::array<float, 4>& ys) {
    const CutInfo::Lengths& hc = cuts.horizontalCuts;
    const CutInfo::Lengths& vc = cuts.verticalCuts;
    const Engine::Vector2 hcc = cuts.horizontalCenterCuts;
    const Engine::Vector2 vcc = cuts.verticalCenterCuts;
    // In each pair x is the low edge and y the high edge. The centre cuts touch only the cap edges
    // that face the centre.
    const std::array<Engine::Vector2, 3> columns{
        Engine::Vector2{xs[0] + hc[1], xs[1] - hc[0] + hcc.y},
        Engine::Vector2{xs[1] + hc[3], xs[2] - hc[2]},
        Engine::Vector2{xs[2] + hc[5] - hcc.x, xs[3] - hc[4]},
    };
    const std::array<Engine::Vector2, 3> rows{
        Engine::Vector2{ys[0] + vc[1], ys[1] - vc[0] + vcc.y},
        Engine::Vector2{ys[1] + vc[3], ys[2] - vc[2]},
        Engine::Vector2{ys[2] + vc[5] - vcc.x, ys[3] - vc[4]},
    };
    AreaPositions positions;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // The first two arguments are the low corner, the last two the high corner.
            positions[column * 3 + row] =
                Vector2x2(columns[column].x, rows[row].x, columns[column].y, rows[row].y);
        }
    }
    return positions;
}

void ThrowAreaOutOfRange(int area) {
    throw std::out_of_range("areaType: " + std::to_string(area));
}

}  // namespace UI::Common::SlicedCuts

/*
 * Sets up and prints the record of how far each axis of a sliced image is trimmed. Both
 * constructors start from SetFull, so an axis that is given no values reads as whole. The text
 * form is built from the four arrays alone.
 */
#include "ui/framework/CutInfo.h"

#include "engine/numbers/NumberFormat.h"

namespace UI::Common {

namespace {

using CutInfo = AdvancedImage::CutInfo;

constexpr CutInfo::Lengths kNoCuts{};
constexpr CutInfo::Lengths kWhole{1, 1, 1, 1, 1, 1};

std::string Joined(const CutInfo::Lengths& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += Engine::Numbers::Format(values[i]);
    }
    return text;
}

}  // namespace

AdvancedImage::CutInfo::CutInfo(const Lengths& cuts, const Lengths& percentages, Engine::Vector2 centerCuts,
                                bool isVertical) {
    // Has to run before the assignments, since it writes both axes and would erase the given cuts.
    // It also lifts the other axis's shares from the member default of 0 to 1.
    SetFull();
    (isVertical ? verticalCuts : horizontalCuts) = cuts;
    (isVertical ? verticalPercentages : horizontalPercentages) = percentages;
    (isVertical ? verticalCenterCuts : horizontalCenterCuts) = centerCuts;
}

void AdvancedImage::CutInfo::SetFull() {
    horizontalCuts = verticalCuts = kNoCuts;
    horizontalPercentages = verticalPercentages = kWhole;
    horizontalCenterCuts = verticalCenterCuts = Engine::Vector2::Zero();
}

// Centre cuts are left out, so two values that compare unequal can print the same text.
std::string AdvancedImage::CutInfo::ToString() const {
    return "HorizontalCuts: " + Joined(horizontalCuts) + "\nVerticalCuts: " + Joined(verticalCuts) +
           "\nHorizontalPercentages: " + Joined(horizontalPercentages) +
           "\nVerticalPercentages: " + Joined(verticalPercentages);
}

}  // namespace UI::Common

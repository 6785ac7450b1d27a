/*
 * Measures a group's children and then places them, one axis at a time, with axis 0 as the
 * horizontal one. The calculate step caches each child's minimum, preferred and flexible size and
 * hands their totals to SetLayoutInput. SetChildrenAlongAxis later reads the totals and the cached
 * sizes back, so the calculate step for an axis has to run before it. Along the group's direction
 * sizes add up with spacing between them; across it the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

constexpr size_t kExpectedChildren = 32;

// Stores the value and reports whether it differed, so that the setters mark the layout dirty only
// on a real change.
bool Change(bool& flag, bool value) {
    const bool changed = flag != value;
    flag = value;
    return changed;
}

}  // namespace

HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {
    // Clearing a vector keeps its capacity, so recalculating up to 32 children does not grow these
    // lists.
    for (std::vector<ChildSizes>& sizes : childSizes_) sizes.reserve(kExpectedChildren);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    // A NaN or infinite spacing would spread through the totals into every child's position.
    if (!std::isfinite(spacing)) {
        Log::Error(fmt::format("The layout spacing {} of '{}' is not finite; it stays {}", spacing, Name(),
                               spacing_));
        return;
    }
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool control) {
    if (Change(controlWidth_, control)) MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool control) {
    if (Change(controlHeight_, control)) MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool expand) {
    if (Change(expandWidth_, expand)) MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool expand) {
    if (Change(expandHeight_, expand)) MarkDirty();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const UiRect& child,
                                                                                     int axis) const {
    ChildSizes sizes;
    if (axis == 0 ? controlWidth_ : controlHeight_) {
        sizes.min = LayoutUtility::MinSize(child, axis);
        sizes.preferred = LayoutUtility::PreferredSize(child, axis, sizes.min);
        sizes.flexible = LayoutUtility::FlexibleSize(child, axis);
    } else {
        // A child whose size the group doesn't control counts with its size delta as both minimum
        // and preferred, so it won't shrink between the two.
        sizes.min = AxisOf(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
    }
    // Forced expansion gives a child a weight of at least 1 in sharing out surplus space; a larger
    // weight of its own is kept.
    if (axis == 0 ? expandWidth_ : expandHeight_) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Returns the cached list itself, in the order of RectChildren(), so index i means the same child
// in both.
const std::vector<HorizontalOrVerticalLayoutGroup::ChildSizes>&
HorizontalOrVerticalLayoutGroup::ChildSizesAlong(int axis) {
    std::vector<ChildSizes>& sizes = childSizes_[axis];
    // Read again when the children changed since the calculate step.
    if (sizes.size() != RectChildren().size()) {
        sizes.clear();
        for (const UiRect* child : RectChildren()) sizes.push_back(SizesOf(*child, axis));
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalculateAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const float padding = PaddingOn(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    const bool across = Across(axis);
    // Emptying the list makes ChildSizesAlong measure again even if the child count is unchanged.
    childSizes_[axis].clear();
    for (const ChildSizes& sizes : ChildSizesAlong(axis)) {
        if (across) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // Each child added one spacing, but gaps lie only between children. With padding 10, spacing 5
    // and preferred sizes 30 and 50, the sum of 100 becomes 95. An empty group added none and
    // keeps just its padding.
    if (!across && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInput(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const UiRect* rect = OwnRect();
    if (rect == nullptr) return;
    const float size = AxisOf(rect->Rect().Size(), axis);
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const float alignment = AlignmentOn(axis);
    if (Across(axis)) {
        const float inner = size - PaddingOn(axis);
        const std::vector<ChildSizes>& childSizes = ChildSizesAlong(axis);
        for (size_t i = 0; i < childSizes.size(); ++i) {
            UiRect* child = RectChildren()[i];
            const ChildSizes& sizes = childSizes[i];
            // With size 100, padding 20 and a child of minimum 10 and preferred 50, the child gets
            // 50, or the full inner 80 if flexible. A minimum above the inner space wins and the
            // child overflows. The inner max keeps the upper bound from falling below the lower,
            // which std::clamp requires.
            const float required = std::clamp(
                inner, sizes.min, std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
            const float start = StartOffset(axis, required);
            // An uncontrolled child is only moved: the room it leaves in its slot is split by the
            // alignment, so a 50 wide child in a slot of 80 at alignment 0.5 shifts by 15.
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis,
                                  start + (required - AxisOf(child->SizeDelta(), axis)) * alignment);
        }
        return;
    }
    float position = LeadingPadding(axis);
    float perFlexible = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    // Space beyond the preferred total either shifts the whole block by the alignment, when no
    // child is flexible, or is shared by weight. A surplus of 60 over weights 1 and 2 adds 20 and
    // 40. The zero test also guards the division.
    if (surplus > 0.0f) {
        if (TotalFlexible(axis) == 0.0f)
            position = StartOffset(axis, TotalPreferred(axis) - PaddingOn(axis));
        else
            perFlexible = surplus / TotalFlexible(axis);
    }
    const float range = TotalPreferred(axis) - TotalMin(axis);
    // Between the two totals all children grow in step: with minimum 60, preferred 100 and size
    // 80, each sits halfway between its own two sizes. Below the minimum total the factor is 0, so
    // children keep their minimum and run past the rect.
    const float towardsPreferred = range != 0.0f ? Math::Clamp01((size - TotalMin(axis)) / range) : 0.0f;
    const std::vector<ChildSizes>& childSizes = ChildSizesAlong(axis);
    for (size_t i = 0; i < childSizes.size(); ++i) {
        UiRect* child = RectChildren()[i];
        const ChildSizes& sizes = childSizes[i];
        const float childSize =
            Math::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis,
                              position + (childSize - AxisOf(child->SizeDelta(), axis)) * alignment);
        // Advances by the slot, not by the child's own size, so uncontrolled children stay in
        // their computed slots.
        position += childSize + spacing_;
    }
}

}  // namespace Engine::UI

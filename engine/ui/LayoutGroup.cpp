/*
 * Gathers the active child rects of a group's object and supplies the arithmetic for placing them:
 * padding, alignment and the final write into a child. The horizontal calculate step is what fills
 * the child list, so it has to run before anything reads that list. Axis 0 is x and axis 1 is y
 * throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

constexpr size_t kExpectedChildren = 32;
constexpr Vector2 kUpperLeft{0.0f, 1.0f};

}  // namespace

LayoutGroup::LayoutGroup() {
    rectChildren_.reserve(kExpectedChildren);
}

void LayoutGroup::SetPadding(LayoutPadding padding) {
    // One bad side refuses the whole padding, since a NaN or infinity would spread through the
    // offsets into child positions.
    if (!std::isfinite(padding.left) || !std::isfinite(padding.right) || !std::isfinite(padding.top) ||
        !std::isfinite(padding.bottom)) {
        Log::Error(fmt::format("The layout padding ({}, {}, {}, {}) of '{}' is not finite; it stays",
                               padding.left, padding.right, padding.top, padding.bottom, Name()));
        return;
    }
    if (padding_ == padding) return;
    padding_ = padding;
    MarkDirty();
}

void LayoutGroup::SetAlignment(ChildAlignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    MarkDirty();
}

UiRect* LayoutGroup::OwnRect() const {
    return dynamic_cast<UiRect*>(GetTransform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the rect check, so a group without a rect ends with an empty list, not last
    // pass's pointers.
    rectChildren_.clear();
    const UiRect* rect = OwnRect();
    if (rect == nullptr) return;
    for (Transform* child : rect->Children()) {
        auto* childRect = dynamic_cast<UiRect*>(child);
        if (childRect != nullptr && child->GetGameObject()->ActiveSelf()) rectChildren_.push_back(childRect);
    }
}

float LayoutGroup::PaddingOn(int axis) const {
    return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

float LayoutGroup::LeadingPadding(int axis) const {
    return axis == 0 ? padding_.left : padding_.top;
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
    AxisOf(totalMin_, axis) = min;
    AxisOf(totalPreferred_, axis) = preferred;
    AxisOf(totalFlexible_, axis) = flexible;
}

float LayoutGroup::TotalMin(int axis) const {
    return AxisOf(totalMin_, axis);
}
float LayoutGroup::TotalPreferred(int axis) const {
    return AxisOf(totalPreferred_, axis);
}
float LayoutGroup::TotalFlexible(int axis) const {
    return AxisOf(totalFlexible_, axis);
}

float LayoutGroup::AlignmentOn(int axis) const {
    // Relies on the enumerators' row by column order: MiddleRight is 5, so 5 % 3 = 2 gives 1
    // across and 5 / 3 = 1 gives 0.5 down.
    const auto index = static_cast<int>(alignment_);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const UiRect* rect = OwnRect();
    const float available = rect != nullptr ? AxisOf(rect->Rect().Size(), axis) : 0.0f;
    // Width 200, padding 10 and 20, required 100: the surplus is 70 and centring starts at 10 + 35
    // = 45. Content that is too large makes the surplus negative, so centred content overflows
    // both sides equally.
    const float surplus = available - (required + PaddingOn(axis));
    return LeadingPadding(axis) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(UiRect& child, int axis, float position, float size) {
    // Written only where it differs: an unchanged child marks nothing for the layout or the ray cache.
    if (child.AnchorMin() != kUpperLeft) child.SetAnchorMin(kUpperLeft);
    if (child.AnchorMax() != kUpperLeft) child.SetAnchorMax(kUpperLeft);
    if (size >= 0.0f) {
        Vector2 sizeDelta = child.SizeDelta();
        AxisOf(sizeDelta, axis) = size;
        if (sizeDelta != child.SizeDelta()) child.SetSizeDelta(sizeDelta);
    } else {
        // The child keeps its size, but the pivot term below still needs the real value.
        size = AxisOf(child.SizeDelta(), axis);
    }
    const float pivot = AxisOf(child.Pivot(), axis);
    Vector2 anchored = child.AnchoredPosition();
    // Positions count downwards while anchored y grows upwards, hence the negation. Position 10,
    // size 40 and pivot 0.25 give 20 on x and -40 on y.
    AxisOf(anchored, axis) = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
    if (anchored != child.AnchoredPosition()) child.SetAnchoredPosition(anchored);
}

}  // namespace Engine::UI

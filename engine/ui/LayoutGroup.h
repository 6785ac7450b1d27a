#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutController.h"

namespace Engine::UI {

class UiRect;

// Where children sit in the space left over: row (upper, middle, lower) by column (left, centre, right).
enum class ChildAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool operator==(const LayoutPadding&) const = default;
};

// Base of the groups that place the active child rects of their object inside its rect, less the
// padding; the group's own layout sizes are its children's, added up along its direction. Positions
// are measured from the rect's upper left corner, down and to the right; a placed child is anchored
// to that corner.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    LayoutGroup();

    LayoutPadding Padding() const { return padding_; }
    // Values that are not finite are refused with an error line.
    void SetPadding(LayoutPadding padding);
    ChildAlignment Alignment() const { return alignment_; }
    void SetAlignment(ChildAlignment alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_.x; }
    float PreferredWidth() const override { return totalPreferred_.x; }
    float FlexibleWidth() const override { return totalFlexible_.x; }
    float MinHeight() const override { return totalMin_.y; }
    float PreferredHeight() const override { return totalPreferred_.y; }
    float FlexibleHeight() const override { return totalFlexible_.y; }
    int LayoutPriority() const override { return 0; }

protected:
    UiRect* OwnRect() const;
    const std::vector<UiRect*>& RectChildren() const { return rectChildren_; }
    float PaddingOn(int axis) const;
    // The padding before the first child along the axis (left or top).
    float LeadingPadding(int axis) const;
    void SetLayoutInput(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const;
    float TotalPreferred(int axis) const;
    float TotalFlexible(int axis) const;
    // 0, 0.5 or 1 of the leftover space along the axis.
    float AlignmentOn(int axis) const;
    // The offset from the upper left edge for content needing `required` along the axis.
    float StartOffset(int axis, float required) const;
    // Anchors the child to the upper left corner and places it at `position` along the axis, sized
    // `size` there when given (a negative size keeps the child's own).
    static void SetChildAlongAxis(UiRect& child, int axis, float position, float size = -1.0f);

private:
    LayoutPadding padding_;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
    std::vector<UiRect*> rectChildren_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

}  // namespace Engine::UI

#pragma once

#include <array>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

// Places the children one after another along its direction, `spacing` apart, and each across it
// within the padding. With child size control a child is sized from its layout values (between its
// minimum and preferred as the space allows, plus its share of the surplus by flexibility); without
// it the child keeps its size. Force expand counts every child as at least 1 flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    // A value that is not finite is refused with an error line.
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool control);
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool control);
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool expand);
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool expand);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes SizesOf(const UiRect& child, int axis) const;
    // The sizes of the rect children along the axis as its calculate step read them.
    const std::vector<ChildSizes>& ChildSizesAlong(int axis);
    bool Across(int axis) const { return vertical_ != (axis == 1); }
    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
    // Per axis, one entry per rect child: kept from the calculate step for the set step.
    std::array<std::vector<ChildSizes>, 2> childSizes_;
    float spacing_ = 0.0f;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

}  // namespace Engine::UI

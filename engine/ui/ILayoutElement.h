#pragma once

namespace Engine::UI {

// What a component tells the layout of its object's size: minimum, preferred and flexible (a share
// of the space left over) per axis, each below 0 when it has no say. Among the components of one
// object the highest priority that has a say wins a value; equal priorities give the largest.
// Groups compute theirs from their children in the layout phase, deepest first.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

}  // namespace Engine::UI

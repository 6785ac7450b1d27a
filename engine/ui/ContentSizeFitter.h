#pragma once

#include <cstdint>

#include "engine/ui/LayoutController.h"

namespace Engine::UI {

// Sizes its own rect, per axis, to the layout values of its object (a group's children, a layout
// element's preferred size) in the layout phase, keeping the anchors.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool SelfController() const override { return true; }

private:
    void Fit(int axis);

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace Engine::UI

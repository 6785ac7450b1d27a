#pragma once

#include "ui/animations/PanelAnimation.h"

namespace UI::CustomAnimation {

// Slides its panel in from half its width to the right (or left) back to local x 0, easing out with
// an overshoot.
class EnterFromSideAnimation : public PanelAnimation {
public:
    bool FromRight() const { return fromRight_; }
    void SetFromRight(bool fromRight) { fromRight_ = fromRight; }

    using PanelAnimation::Animate;
    void Animate(float duration) override;

private:
    bool fromRight_ = true;
};

}  // namespace UI::CustomAnimation

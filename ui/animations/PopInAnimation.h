#pragma once

#include "ui/animations/PanelAnimation.h"

namespace UI::CustomAnimation {

// Scales its panel from `fromScale` to 1, easing out with an overshoot.
class PopInAnimation : public PanelAnimation {
public:
    float FromScale() const { return fromScale_; }
    void SetFromScale(float scale) { fromScale_ = scale; }

    using PanelAnimation::Animate;
    void Animate(float duration) override;

private:
    float fromScale_ = 0.5f;
};

}  // namespace UI::CustomAnimation

/*
 * Pops a panel in by scaling it up to full size.
 */
#include "ui/animations/PopInAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiRect.h"

namespace UI::CustomAnimation {

void PopInAnimation::Animate(float duration) {
    Engine::UI::UiRect* panel = Panel();
    if (panel == nullptr) return;
    // Set before the tween is made, so a replay starts small again even when the panel already
    // stands at 1.
    panel->SetLocalScale(Engine::Vector3::One() * fromScale_);
    Engine::TransformTweens::Scale(*panel, 1.0f, duration)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete(CompletionOfRun());
}

}  // namespace UI::CustomAnimation

/*
 * Sets the panel half its width to one side and tweens it back, with the run's completion attached
 * to the tween.
 */
#include "ui/animations/EnterFromSideAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiRect.h"

namespace UI::CustomAnimation {

void EnterFromSideAnimation::Animate(float duration) {
    Engine::UI::UiRect* panel = Panel();
    if (panel == nullptr) return;
    const float halfWidth = panel->Rect().width / 2.0f;
    Engine::Vector3 position = panel->LocalPosition();
    // A panel 200 wide starts at 100 or -100; y and z keep their values.
    position.x = fromRight_ ? halfWidth : -halfWidth;
    panel->SetLocalPosition(position);
    Engine::TransformTweens::MoveX(*panel, 0.0f, duration, Engine::TweenSpace::Local)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete(CompletionOfRun());
}

}  // namespace UI::CustomAnimation

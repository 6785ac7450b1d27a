/*
 * Moves the knob by one of two paths: an instant set places it directly, while a notifying set
 * leaves it to OnToggleChanged, which the value event calls to start the slide.
 */
#include "ui/toggles/CustomToggleWithCircle.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/UiRect.h"

namespace UI::Toggles {

void CustomToggleWithCircle::SetIsOn(bool isOn, bool isInstant) {
    CustomToggle::SetIsOn(isOn, isInstant);
    if (!isInstant) return;
    if (Engine::UI::UiRect* circle = circleTransform.Get()) {
        // Only x is replaced; the knob keeps its y.
        Engine::Vector2 position = circle->AnchoredPosition();
        position.x = PositionOf(isOn);
        circle->SetAnchoredPosition(position);
    }
}

void CustomToggleWithCircle::OnToggleChanged(bool isOn) {
    CustomToggle::OnToggleChanged(isOn);
    // The old slide jumps to its end first, so the new one starts from a resting place.
    if (circleMovementTween_.IsActive()) {
        circleMovementTween_.Complete();
        circleMovementTween_.Kill();
    }
    Engine::UI::UiRect* circle = circleTransform.Get();
    if (circle == nullptr) return;
    circleMovementTween_ =
        Engine::UiTweens::AnchorPosX(*circle, PositionOf(isOn), kMoveDuration).SetEase(Engine::Ease::OutSine);
}

}  // namespace UI::Toggles

/*
 * Scales a control while it is pressed: OnState chooses the target factor, Step closes the gap
 * frame by frame, and both write through Apply. Capture belongs before them, at rest, since Apply
 * multiplies the captured scale.
 */
#include "ui/widgetlibrary/PressScale.h"

#include "engine/math/MathUtil.h"
#include "engine/objects/Transform.h"

namespace UI::Widgets {

void PressScale::Capture(const Engine::Transform& transform) {
    originalScale_ = transform.LocalScale();
}

void PressScale::OnState(Engine::Transform& transform, Engine::UI::SelectionState state, float pressFactor,
                         bool instant) {
    target_ = state == Engine::UI::SelectionState::Pressed ? pressFactor : 1.0f;
    if (instant) Apply(transform, target_);
}

void PressScale::Step(Engine::Transform& transform, float rate, float deltaTime) {
    if (Engine::Math::Approximately(current_, target_)) return;
    // The clamp stops overshoot: rate 10 over 0.2 s gives 2, cut to 1, which lands on the target.
    Apply(transform, current_ + (target_ - current_) * Engine::Math::Clamp(rate * deltaTime, 0.0f, 1.0f));
}

void PressScale::Apply(Engine::Transform& transform, float factor) {
    current_ = factor;
    transform.SetLocalScale(originalScale_ * factor);
}

}  // namespace UI::Widgets

/*
 * Starts a scale tween and records it with the caller's callback, so that the base class can
 * finish or stop it for that transform.
 */
#include "ui/tweentransitions/ScaleChangeTransition.h"

#include <utility>

#include "engine/tween/TransformTweens.h"

namespace UI::TransitionSystem {

void ScaleChangeTransition::Animate(Engine::Transform& transform, std::function<void()> onComplete) {
    Engine::Tween tween = Engine::TransformTweens::Scale(transform, targetScale, duration);
    // Holds this and the transform by reference, so both must outlive the tween.
    tween.OnComplete([this, &transform] { OnTransitionComplete(transform); });
    AddRecord(transform, std::move(onComplete), tween);
}

}  // namespace UI::TransitionSystem

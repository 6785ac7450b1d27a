/*
 * Starts the looping scale tween and hands it to the base class, whose record carries the caller's
 * callback.
 */
#include "ui/tweentransitions/BreathTransition.h"

#include <utility>

#include "engine/tween/TransformTweens.h"

namespace UI::TransitionSystem {

void BreathTransition::Animate(Engine::Transform& transform, std::function<void()> onComplete) {
    // The peak is relative to the current scale: 2.0 with 0.1 gives 2.2.
    const Engine::Vector3 peak = transform.LocalScale() * (1.0f + additionPercent);
    Engine::Tween tween = Engine::TransformTweens::Scale(transform, peak, duration);
    // With a loopCount of -1 this completion never comes; Stop ends the pulse.
    tween.SetLoops(loopCount, Engine::LoopMode::Yoyo).SetEase(ease).OnComplete([this, &transform] {
        OnTransitionComplete(transform);
    });
    AddRecord(transform, std::move(onComplete), tween);
}

}  // namespace UI::TransitionSystem

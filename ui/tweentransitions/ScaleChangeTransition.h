/*
 * A scale animation that one asset can run for several buttons, because start scales are kept by
 * transform. RegisterFirstState has to come before Undo, which leaves an unregistered transform as
 * it is.
 */
#pragma once

#include "ui/tweentransitions/ATweenTransition.h"
#include "ui/tweentransitions/ScaleStartValues.h"

namespace UI::TransitionSystem {

// A uniform scale change (a button's press and release).
class ScaleChangeTransition : public ATweenTransition {
public:
    float targetScale = 1.0f;
    float duration = 0.1f;  // seconds

    void Animate(Engine::Transform& transform, std::function<void()> onComplete) override;
    void RegisterFirstState(Engine::Transform& transform) override { startValues_.Register(transform); }
    void Undo(Engine::Transform& transform) override { startValues_.Restore(transform); }

private:
    // Filled by RegisterFirstState and not by Animate, so replaying from a half-finished scale
    // does not change what Undo restores.
    ScaleStartValues startValues_;
};

}  // namespace UI::TransitionSystem

#pragma once

#include "engine/tween/Easing.h"
#include "ui/tweentransitions/ATweenTransition.h"
#include "ui/tweentransitions/ScaleStartValues.h"

namespace UI::TransitionSystem {

// A pulse: the scale grows by a fraction and returns, loop after loop (the idle animation of a button).
class BreathTransition : public ATweenTransition {
public:
    float additionPercent = 0.0f;  // 0.1 = 10 % larger at the peak
    float duration = 0.0f;         // one way, in seconds
    Engine::Easing ease;
    int loopCount = 0;  // one-way loops, alternating direction; -1 until stopped

    void Animate(Engine::Transform& transform, std::function<void()> onComplete) override;
    void RegisterFirstState(Engine::Transform& transform) override { startValues_.Register(transform); }
    void Undo(Engine::Transform& transform) override { startValues_.Restore(transform); }

private:
    ScaleStartValues startValues_;
};

}  // namespace UI::TransitionSystem

#pragma once

#include "ui/framework/transitions/HeldCompletionTransition.h"

namespace UI::Popups::Animation {

// A popup's quick overshoot on opening: scale 1.01, then 0.99, then 1, each step over `duration`.
// Stop kills the running sequence (it would otherwise mark a popup visible that is closing by then);
// its completion stays pending and runs first at this component's next Animate.
class PopupOpenAnimation : public HeldCompletionTransition {
public:
    static constexpr float kStartScale = 1.01f;
    static constexpr float kUndershootScale = 0.99f;

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }

    void Animate(Engine::Transform* target, Vantor::UIFramework::TransitionCallback onDone) override;

private:
    float duration_ = 0.1f;
};

}  // namespace UI::Popups::Animation

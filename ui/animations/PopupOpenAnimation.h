#pragma once

#include "engine/tween/TweenSequence.h"
#include "ui/framework/transitions/ATransitionComponent.h"

namespace UI::Popups::Animation {

// A popup's quick overshoot on opening: scale 1.01, then 0.99, then 1, each step over `duration`.
// Stop kills the running sequence (it would otherwise mark a popup visible that is closing by then);
// its completion stays pending and runs first at this component's next Animate.
class PopupOpenAnimation : public Vantor::UIFramework::ATransitionComponent {
public:
    static constexpr float kStartScale = 1.01f;
    static constexpr float kUndershootScale = 0.99f;

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }

    void Animate(Engine::Transform* target, Vantor::UIFramework::TransitionCallback onDone) override;
    void Stop(Engine::Transform* target) override;

    bool IsAnimating() const { return sequence_.IsPlaying(); }

private:
    void RunPendingCompletion();

    float duration_ = 0.1f;
    Engine::TweenSequence sequence_;
    Vantor::UIFramework::TransitionCallback pendingCompletion_;
};

}  // namespace UI::Popups::Animation

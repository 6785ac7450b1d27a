#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "ui/framework/transitions/ATransitionComponent.h"

namespace UI::Popups::Animation {

// A transition played by one tween whose completion outlives a kill: Stop, or the next Animate, kills
// the tween where it stands and keeps the completion pending; the next Animate runs it first. So every
// Animate is answered exactly once, and a stopped run reports nothing until the component runs again.
class HeldCompletionTransition : public Vantor::UIFramework::ATransitionComponent {
public:
    void Stop(Engine::Transform* target) override;

    bool IsAnimating() const { return tween_.IsPlaying(); }
    bool HasPendingCompletion() const { return static_cast<bool>(pendingCompletion_); }

protected:
    // Kills the running tween, runs a held completion and holds `onDone` for the next run.
    void BeginRun(Vantor::UIFramework::TransitionCallback onDone);
    // Plays the run's tween; its end runs the held completion.
    void PlayRun(Engine::Tween tween);

private:
    void RunPendingCompletion();

    Engine::Tween tween_;
    Vantor::UIFramework::TransitionCallback pendingCompletion_;
};

}  // namespace UI::Popups::Animation

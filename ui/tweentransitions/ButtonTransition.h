#pragma once

#include <memory>
#include <string_view>

#include "engine/events/Event.h"
#include "ui/tweentransitions/ATweenTransition.h"
#include "ui/tweentransitions/ButtonTransitionState.h"

namespace UI::TransitionSystem {

// The press, release and idle animations of one button: it names up to three shared assets and plays
// the one of the button's state on the button's transform. A plain object the button owns.
class ButtonTransition {
public:
    std::shared_ptr<ATweenTransition> downTransition;
    std::shared_ptr<ATweenTransition> upTransition;
    std::shared_ptr<ATweenTransition> idleTransition;

    ButtonTransition() = default;
    // The assets at three resource paths; an empty path leaves that state without an animation.
    static ButtonTransition FromAssets(std::string_view downPath, std::string_view upPath,
                                       std::string_view idlePath);

    // Raised with the state whose animation completed or was stopped.
    Engine::Event<ButtonTransitionState>& OnComplete() { return onComplete_; }
    bool HasIdleAnimation() const { return idleTransition != nullptr; }
    ButtonTransitionState CurrentState() const { return currentState_; }

    void SetTransform(Engine::Transform& transform);
    void PlayPointerDown() { PlayState(ButtonTransitionState::DownTransition); }
    void PlayPointerUp() { PlayState(ButtonTransitionState::UpTransition); }
    void PlayIdle() { PlayState(ButtonTransitionState::Idle); }
    void PlayState(ButtonTransitionState newState);
    ATweenTransition* GetTransitionFromState(ButtonTransitionState state) const;
    void Stop();
    // Back to the scale registered for the current state's asset.
    void Undo();

private:
    void TransitionCompleted();

    Engine::Event<ButtonTransitionState> onComplete_;
    ButtonTransitionState currentState_ = ButtonTransitionState::None;
    Engine::Transform* transform_ = nullptr;
};

}  // namespace UI::TransitionSystem

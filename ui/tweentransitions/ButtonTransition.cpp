/*
 * Keeps at most one of a button's animations running on its transform. SetTransform comes first,
 * since PlayState does nothing without a transform; PlayState then looks up the asset for the
 * state, stops the running animation and starts the new one. Natural ends and stops both come back
 * through TransitionCompleted, which clears currentState_ and tells the listeners.
 */
#include "ui/tweentransitions/ButtonTransition.h"

#include <string>

namespace UI::TransitionSystem {

namespace {

std::shared_ptr<ATweenTransition> LoadIfNamed(std::string_view path) {
    return path.empty() ? nullptr : ATweenTransition::Load(path);
}

}  // namespace

ButtonTransition ButtonTransition::FromAssets(std::string_view downPath, std::string_view upPath,
                                              std::string_view idlePath) {
    ButtonTransition transition;
    transition.downTransition = LoadIfNamed(downPath);
    transition.upTransition = LoadIfNamed(upPath);
    transition.idleTransition = LoadIfNamed(idlePath);
    return transition;
}

void ButtonTransition::SetTransform(Engine::Transform& transform) {
    // Undo writes to transform_, so the old transform must get its scale back before the pointer
    // moves on.
    if (transform_ != nullptr) Undo();
    transform_ = &transform;
    for (const auto& asset : {downTransition, upTransition, idleTransition})
        if (asset) asset->RegisterFirstState(transform);
}

ATweenTransition* ButtonTransition::GetTransitionFromState(ButtonTransitionState state) const {
    switch (state) {
        case ButtonTransitionState::UpTransition:
            return upTransition.get();
        case ButtonTransitionState::DownTransition:
            return downTransition.get();
        case ButtonTransitionState::Idle:
            return idleTransition.get();
        default:
            return nullptr;
    }
}

void ButtonTransition::PlayState(ButtonTransitionState newState) {
    ATweenTransition* asset = GetTransitionFromState(newState);
    // Checked before anything is stopped: a state without an asset leaves the running animation
    // alone.
    if (asset == nullptr || transform_ == nullptr) return;
    if (newState == currentState_) return;
    // Must come before currentState_ changes, because TransitionCompleted reads it: a release that
    // cuts a press short has to report DownTransition, not UpTransition.
    if (currentState_ != ButtonTransitionState::None) Stop();
    currentState_ = newState;
    // The callback holds this, so the object must stay at its address while the animation runs.
    asset->Animate(*transform_, [this] { TransitionCompleted(); });
}

void ButtonTransition::TransitionCompleted() {
    // None before the listeners run, so that one which plays a state at once is not undone.
    const ButtonTransitionState completed = currentState_;
    currentState_ = ButtonTransitionState::None;
    onComplete_.Invoke(completed);
}

void ButtonTransition::Stop() {
    if (currentState_ == ButtonTransitionState::None) return;
    if (ATweenTransition* asset = GetTransitionFromState(currentState_); asset && transform_)
        asset->Stop(*transform_);
    currentState_ = ButtonTransitionState::None;
}

void ButtonTransition::Undo() {
    if (ATweenTransition* asset = GetTransitionFromState(currentState_); asset && transform_)
        asset->Undo(*transform_);
}

}  // namespace UI::TransitionSystem

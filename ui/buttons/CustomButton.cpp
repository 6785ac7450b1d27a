/*
 * Turns pointer events, interactable changes and lifecycle notices into animation, sprite and
 * click output. A press stops the idle timer and plays the down animation; a click first plays the
 * release, then invokes onClick_, on which Awake has put Clicked. Whether input counts is the own
 * flag combined with a cached answer from the canvas groups, and a change of either runs
 * SetVisualsInteractable, which sets the sprite and then switches the transition on or off. The
 * idle routine and the transition's completion callback work together through isIdlePlaying_.
 */
#include "ui/buttons/CustomButton.h"

#include <utility>

#include "core/audio/AudioManager.h"
#include "core/haptics/HapticHelper.h"
#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/signals/MenuSignals.h"

namespace UI::Buttons {

using TransitionSystem::ButtonTransitionState;

Engine::UI::UiRect* CustomButton::RectTransform() {
    // A failed cast leaves the cache null, so the next call tries again.
    if (rectTransform_ == nullptr) rectTransform_ = dynamic_cast<Engine::UI::UiRect*>(GetTransform());
    return rectTransform_;
}

bool CustomButton::IsInteractable() const {
    return groupsAllowInteraction_ && interactable_;
}

void CustomButton::SetInteractable(bool value) {
    interactable_ = value;
    SetVisualsInteractable();
}

void CustomButton::SetVisualsInteractable() {
    const bool isInteractable = IsInteractable();
    OverrideDisabledBehavior(isInteractable);
    // An object switched off itself gets its transition stopped even when the button would take
    // clicks.
    SetButtonTransitionStatus(isInteractable && GetGameObject()->ActiveSelf());
}

void CustomButton::RecordDefaultSprite() {
    // Recorded once, before the first override: a later reading could take the disabled sprite for
    // the default. Without an image the flag stays false and the next call tries again.
    if (isDefaultSpriteSet_) return;
    if (auto* image = dynamic_cast<Engine::UI::Image*>(backgroundGraphic_.Get())) {
        defaultSprite_ = image->Sprite();
        isDefaultSpriteSet_ = true;
    }
}

void CustomButton::OverrideDisabledBehavior(bool isInteractable) {
    RecordDefaultSprite();
    if (!overrideDisabledSprite_) return;
    if (auto* image = dynamic_cast<Engine::UI::Image*>(backgroundGraphic_.Get()))
        image->SetSprite(isInteractable ? defaultSprite_ : disabledSprite_);
}

void CustomButton::SetDisabledSprite(bool overrideDisabledSprite,
                                     std::shared_ptr<Engine::Sprite> disabledSprite) {
    overrideDisabledSprite_ = overrideDisabledSprite;
    disabledSprite_ = std::move(disabledSprite);
}

void CustomButton::SetButtonTransition(std::unique_ptr<TransitionSystem::ButtonTransition> transition) {
    // The old transition is stopped and loses its listener while it still exists; the assignment
    // below destroys it.
    if (buttonTransition_) SetButtonTransitionStatus(false);
    buttonTransition_ = std::move(transition);
    // Before Awake the transition is only stored; Awake binds it and OnEnable starts it.
    if (!awake_ || !buttonTransition_) return;
    buttonTransition_->SetTransform(*GetTransform());
    if (IsActiveAndEnabled()) SetVisualsInteractable();
}

void CustomButton::SetButtonTransitionStatus(bool active) {
    if (!buttonTransition_) return;
    buttonTransition_->SetTransform(*GetTransform());
    // Removed first: the status is set on every enable and interactable change, and a second entry would
    // report each completion twice.
    buttonTransition_->OnComplete().Remove(this, &CustomButton::OnTransitionCompleted);
    if (active) {
        buttonTransition_->Undo();
        buttonTransition_->OnComplete().Add(this, &CustomButton::OnTransitionCompleted);
        if (buttonTransition_->HasIdleAnimation()) StartIdleTimer();
    } else {
        buttonTransition_->Stop();
        if (buttonTransition_->HasIdleAnimation()) StopIdleTimer();
    }
}

void CustomButton::OnTransitionCompleted(ButtonTransitionState state) {
    if (state == ButtonTransitionState::Idle) isIdlePlaying_ = false;
    // The press stopped the idle timer, so the end of the release is where it starts again.
    if (state == ButtonTransitionState::UpTransition && buttonTransition_ &&
        buttonTransition_->HasIdleAnimation())
        StartIdleTimer();
}

void CustomButton::StartIdleTimer() {
    // A timer that already runs is left alone, so a repeated call does not restart its interval.
    if (!GetGameObject()->ActiveInHierarchy() || timerRoutine_.IsRunning()) return;
    timerRoutine_ = StartRoutine(IdleRoutine());
}

void CustomButton::StopIdleTimer() {
    if (timerRoutine_) StopRoutine(timerRoutine_);
    timerRoutine_ = {};
}

Engine::Routine CustomButton::IdleRoutine() {
    // StopIdleTimer can end the routine while an idle animation plays and leaves the flag set;
    // without this reset the new routine would first wait for that old animation's completion.
    isIdlePlaying_ = false;
    while (true) {
        // Waiting for the end first makes the interval count from there: with an interval of 1 s
        // and an animation of 0.5 s, idle plays at 1.0 s, ends at 1.5 s and plays again at 2.5 s.
        if (isIdlePlaying_) co_await Engine::Wait::Until([this] { return !isIdlePlaying_; });
        co_await Engine::Wait::Seconds(idleAnimationInterval_);
        isIdlePlaying_ = true;
        if (buttonTransition_) buttonTransition_->PlayIdle();
    }
}

void CustomButton::OnPointerDown(const Engine::UI::PointerEventData& /*event*/) {
    if (!IsInteractable()) return;
    StopIdleTimer();
    if (buttonTransition_) buttonTransition_->PlayPointerDown();
    isPointerDown_ = true;
}

void CustomButton::OnPointerMove(const Engine::UI::PointerEventData& /*event*/) {
    // HandlePointerUp clears isPointerDown_, so only the first move of a press plays the release.
    if (IsInteractable() && isPointerDown_) HandlePointerUp();
}

void CustomButton::OnPointerClick(const Engine::UI::PointerEventData& /*event*/) {
    if (!IsInteractable()) return;
    HandlePointerUp();
    // Asked again after the release: if that step turned the button off, no listener hears the
    // click.
    if (IsInteractable()) onClick_.Invoke();
}

void CustomButton::HandlePointerUp() {
    if (buttonTransition_) buttonTransition_->PlayPointerUp();
    isPointerDown_ = false;
}

void CustomButton::Clicked() {
    Vantor::Utils::Signals::Get<::Common::ButtonClicked>().Dispatch(customButtonType_);
    Audio::AudioManager::PlaySound(clickSound_);
    ::Common::HapticHelper::Play(::Common::HapticType::SoftImpact);
}

void CustomButton::Awake() {
    awake_ = true;
    if (buttonTransition_) buttonTransition_->SetTransform(*GetTransform());
    // The pointer names a virtual method, so a derived button's override of Clicked is what runs.
    onClick_.Add(this, &CustomButton::Clicked);
}

void CustomButton::Start() {
    RecordDefaultSprite();
    OverrideDisabledBehavior(interactable_);
}

void CustomButton::OnEnable() {
    // Notices do not reach a disabled behaviour, so the groups are read again here.
    groupsAllowInteraction_ = Engine::UI::CanvasGroup::IsInteractable(*GetGameObject());
    SetVisualsInteractable();
}

void CustomButton::OnDisable() {
    // Removes the completion listener and stops the animation and the idle timer; OnEnable sets
    // them up again.
    SetButtonTransitionStatus(false);
}

void CustomButton::RefreshGroupsAllowInteraction() {
    const bool allow = Engine::UI::CanvasGroup::IsInteractable(*GetGameObject());
    // A notice that leaves the answer unchanged ends here, as SetVisualsInteractable would call
    // Undo on a transition that may be in the middle of a press.
    if (allow == groupsAllowInteraction_) return;
    groupsAllowInteraction_ = allow;
    SetVisualsInteractable();
}

void CustomButton::OnParentChanged() {
    RefreshGroupsAllowInteraction();
}

void CustomButton::OnCanvasGroupChanged() {
    RefreshGroupsAllowInteraction();
}

}  // namespace UI::Buttons

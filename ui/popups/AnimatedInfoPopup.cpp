/*
 * Starts a popup's parts on a schedule and keeps the continue button off until the last part's
 * animation completes. Awake hooks that last animation and hides the parts, an opening starts one
 * routine per part, and a closing hides them again. The order of animationInfos therefore decides
 * both the start times and which part frees the button.
 */
#include "ui/popups/AnimatedInfoPopup.h"

#include "engine/objects/GameObject.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Popups {

void AnimatedInfoPopup::Awake() {
    PopupBase::Awake();
    if (auto* button = continueButton.Get()) Subscribe(button->OnClick(), &AnimatedInfoPopup::UI_Close);
    if (!animationInfos.empty())
        if (auto* last = animationInfos.back().animation.Get())
            last->OnComplete.Add(this, &AnimatedInfoPopup::LastAnim_OnComplete);
    HideAnimations();
}

void AnimatedInfoPopup::OnDestroy() {
    PopupBase::OnDestroy();
    if (!animationInfos.empty())
        if (auto* last = animationInfos.back().animation.Get())
            last->OnComplete.Remove(this, &AnimatedInfoPopup::LastAnim_OnComplete);
}

void AnimatedInfoPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    if (auto* button = continueButton.Get()) button->SetInteractable(false);
    // Delays add up: each part starts after the delays of those before it and its own.
    float startsAt = 0.0f;
    for (const AnimationInfo::AnimationInfo& info : animationInfos) {
        startsAt += info.delay;
        // The routines wait side by side, which is why each gets the sum: delays of 0.5, 0.5 and 1
        // give starts at 0.5, 1 and 2 seconds.
        StartRoutine(Reveal(info, startsAt));
    }
}

void AnimatedInfoPopup::On_UIClose() {
    PopupBase::On_UIClose();
    HideAnimations();
}

// Takes info by value because the coroutine goes on after the loop that started it has ended. The
// animation is looked up only after the wait, as it may be gone by then.
Engine::Routine AnimatedInfoPopup::Reveal(AnimationInfo::AnimationInfo info, float delay) {
    co_await Engine::Wait::Seconds(delay);
    CustomAnimation::CustomAnimationBase* animation = info.animation.Get();
    if (animation == nullptr) co_return;
    animation->GetGameObject()->SetActive(true);
    animation->SetAnimDuration(info.duration);
    animation->Animate();
}

void AnimatedInfoPopup::LastAnim_OnComplete() {
    if (auto* button = continueButton.Get()) button->SetInteractable(true);
}

void AnimatedInfoPopup::HideAnimations() {
    for (const AnimationInfo::AnimationInfo& info : animationInfos)
        if (auto* animation = info.animation.Get()) animation->GetGameObject()->SetActive(false);
}

}  // namespace UI::Popups

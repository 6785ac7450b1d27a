/*
 * Repeats a button's skeletal animation and marker through one routine, which Play starts and
 * Rewind stops. The playing flag keeps a second loop from starting, and both widgets are looked up
 * through weak references at each use, since either may be absent.
 */
#include "ui/animations/FloatingButtonContentAnimator.h"

#include "engine/objects/GameObject.h"
#include "ui/animations/NotificationMarker.h"
#include "ui/animations/SkeletalAnimation.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::CustomAnimation {

void FloatingButtonContentAnimator::Awake() {
    if (SkeletalAnimation* animation = animation_.Get()) animation->Initialize();
}

void FloatingButtonContentAnimator::OnDisable() {
    Rewind();
    // Rewind does not touch the marker, so it is stopped here.
    if (Buttons::NotificationMarker* marker = notificationMarker_.Get()) marker->Stop();
}

void FloatingButtonContentAnimator::Play(float overrideDelay) {
    if (!GetGameObject()->ActiveInHierarchy() || isPlaying_) return;
    if (overrideDelay >= 0.0f) animationInitialDelay_ = overrideDelay;
    isPlaying_ = true;
    StartRoutine(Loop());
}

Engine::Routine FloatingButtonContentAnimator::Loop() {
    // With the default delay the first run comes after 0.25 + 1.5 = 1.75 s.
    co_await Engine::Wait::Seconds(animationInitialDelay_ + kFirstLoopLeadSeconds);
    while (true) {
        if (SkeletalAnimation* animation = animation_.Get()) {
            // Set on each pass, so a changed duration reaches the animation at the next one.
            animation->SetAnimDuration(LoopWaitDuration());
            AnimateOnce();
        }
        if (Buttons::NotificationMarker* marker = notificationMarker_.Get()) marker->Play();
        // Also keeps the loop from spinning when both widgets are gone.
        co_await Engine::Wait::Seconds(LoopWaitDuration());
    }
}

void FloatingButtonContentAnimator::InstantPlay() {
    AnimateOnce();
}

void FloatingButtonContentAnimator::AnimateOnce() {
    SkeletalAnimation* animation = animation_.Get();
    if (animation == nullptr) return;
    Common::UIExtensions::SetShown(animation, true);
    animation->Animate();
}

void FloatingButtonContentAnimator::Rewind() {
    // Cleared before the activity check; otherwise Play would refuse to start once the object is
    // active again.
    isPlaying_ = false;
    if (!GetGameObject()->ActiveInHierarchy()) return;
    StopAllRoutines();
    if (SkeletalAnimation* animation = animation_.Get()) animation->UseSetupPose();
}

void FloatingButtonContentAnimator::SetNotificationMarketState(bool isActive) {
    if (Buttons::NotificationMarker* marker = notificationMarker_.Get()) marker->SetState(isActive);
}

}  // namespace UI::CustomAnimation

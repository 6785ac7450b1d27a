#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "ui/animations/NotificationMarker.h"
#include "ui/animations/SkeletalAnimation.h"

namespace UI::CustomAnimation {

// A floating button's looping content: after an initial wait its skeletal animation plays and the
// notification marker wobbles, again every loop wait, until rewound or disabled.
class FloatingButtonContentAnimator : public Engine::Component {
public:
    static constexpr float kDefaultAnimationDuration = 15.0f;
    // Added to the initial delay before the first loop.
    static constexpr float kFirstLoopLeadSeconds = 1.5f;

    void SetNotificationMarker(Buttons::NotificationMarker* marker) { notificationMarker_ = marker; }
    void SetAnimation(SkeletalAnimation* animation) { animation_ = animation; }
    float AnimationInitialDelay() const { return animationInitialDelay_; }
    void SetAnimationInitialDelay(float seconds) { animationInitialDelay_ = seconds; }
    void SetOverrideDefaultDuration(bool overrideDuration) { overrideDefaultDuration_ = overrideDuration; }
    void SetAnimationDuration(float seconds) { animationDuration_ = seconds; }

    float LoopWaitDuration() const {
        return overrideDefaultDuration_ ? animationDuration_ : kDefaultAnimationDuration;
    }
    bool IsPlaying() const { return isPlaying_; }

    // Starts the loop unless the object is inactive or a loop runs; a delay of 0 or more replaces the
    // initial delay (kept for later plays).
    void Play(float overrideDelay = -1.0f);
    // One run of the animation now, outside the loop.
    void InstantPlay();
    // Ends the loop and puts the skeleton back into its set-up pose.
    void Rewind();
    void SetNotificationMarketState(bool isActive);

private:
    void Awake() override;
    void OnDisable() override;
    Engine::Routine Loop();
    void AnimateOnce();

    Engine::WeakRef<Buttons::NotificationMarker> notificationMarker_;
    Engine::WeakRef<SkeletalAnimation> animation_;
    float animationInitialDelay_ = 0.25f;
    bool overrideDefaultDuration_ = false;
    float animationDuration_ = kDefaultAnimationDuration;
    bool isPlaying_ = false;
};

}  // namespace UI::CustomAnimation

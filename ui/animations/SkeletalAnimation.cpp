/*
 * Runs one skeleton animation on track 0 and passes the view's completion event on to its own
 * listeners. Initialize shows the frozen first frame and subscribes; Animate starts a fresh run
 * and Stop freezes it.
 */
#include "ui/animations/SkeletalAnimation.h"

#include "engine/render/SkeletonView.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::CustomAnimation {

void SkeletalAnimation::Initialize() {
    Engine::SkeletonView* view = skeletonGraphic_.Get();
    if (view == nullptr) return;
    Common::UIExtensions::UseFirstFrame(*view, animationName_);
    const Engine::WeakRef<SkeletalAnimation> self(this);
    // The weak reference makes a late event harmless once this component is gone.
    completion_ = view->AnimationComplete.Subscribe([self](const Engine::SkeletonTrackEntry&) {
        if (auto* animation = self.Get()) animation->SendComplete();
    });
}

void SkeletalAnimation::Animate() {
    Engine::SkeletonView* view = skeletonGraphic_.Get();
    if (view == nullptr) return;
    // Setting the animation anew restarts it from the beginning, so a run stopped halfway is not
    // resumed.
    if (Engine::SkeletonTrackEntry* entry = view->SetAnimation(0, animationName_, false))
        entry->SetTimeScale(1.0f);
}

void SkeletalAnimation::Stop() {
    if (Engine::SkeletonTrackEntry* entry = TrackEntry()) entry->SetTimeScale(0.0f);
}

void SkeletalAnimation::UseSetupPose() {
    if (Engine::SkeletonView* view = skeletonGraphic_.Get()) Common::UIExtensions::UseSetupPose(*view);
}

Engine::SkeletonTrackEntry* SkeletalAnimation::TrackEntry() const {
    Engine::SkeletonView* view = skeletonGraphic_.Get();
    if (view == nullptr) return nullptr;
    Engine::SkeletonTrackEntry* entry = view->Track(0);
    // The name check keeps Stop from freezing a different animation that has taken over the track.
    return entry != nullptr && entry->AnimationName() == animationName_ ? entry : nullptr;
}

}  // namespace UI::CustomAnimation

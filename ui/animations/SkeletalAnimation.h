#pragma once

#include <string>

#include "engine/events/Subscription.h"
#include "engine/objects/WeakRef.h"
#include "engine/render/SkeletonView.h"
#include "ui/animations/CustomAnimationBase.h"

namespace UI::CustomAnimation {

// Plays one animation of a skeleton once on track 0; every completed track of the skeleton reports
// the run's end. Its duration is the animation's own (AnimDuration is not read).
class SkeletalAnimation : public CustomAnimationBase {
public:
    Engine::SkeletonView* SkeletonGraphic() const { return skeletonGraphic_.Get(); }
    void SetSkeletonGraphic(Engine::SkeletonView* view) { skeletonGraphic_ = view; }
    const std::string& AnimationName() const { return animationName_; }
    void SetAnimationName(std::string name) { animationName_ = std::move(name); }

    // The animation on track 0, frozen on its first frame; completions subscribed.
    void Initialize() override;
    void Animate() override;
    void AnimateWithParams(std::span<const std::any> /*parameters*/) override { Animate(); }
    // Freezes the track where it stands (time scale 0).
    void Stop() override;
    void UseSetupPose();

    // Track 0's entry while it plays this animation (entries live only until their track changes, so
    // it is looked up rather than kept).
    Engine::SkeletonTrackEntry* TrackEntry() const;

private:
    Engine::WeakRef<Engine::SkeletonView> skeletonGraphic_;
    std::string animationName_;
    Engine::Subscription completion_;
};

}  // namespace UI::CustomAnimation

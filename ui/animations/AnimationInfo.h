#pragma once

#include "engine/objects/WeakRef.h"
#include "ui/animations/CustomAnimationBase.h"

namespace UI::Popups::AnimationInfo {

// One step of an animated information popup: which animation runs, for how long, after what delay.
struct AnimationInfo {
    Engine::WeakRef<CustomAnimation::CustomAnimationBase> animation;
    float duration = 0.0f;
    float delay = 0.0f;
};

}  // namespace UI::Popups::AnimationInfo

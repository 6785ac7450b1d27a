/*
 * Plays a popup's opening as two scale steps of equal length, 0.2 s in total by default.
 */
#include "ui/animations/PopupOpenAnimation.h"

#include <utility>

#include "engine/objects/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Popups::Animation {

void PopupOpenAnimation::Animate(Engine::Transform* target, Vantor::UIFramework::TransitionCallback onDone) {
    // Comes first because a completion held from a stopped run is delivered here, before the new
    // run touches the scale.
    BeginRun(std::move(onDone));
    target->SetLocalScale(Engine::Vector3::One() * kStartScale);
    PlayRun(Engine::Tweens::Sequence()
                .Then(Engine::TransformTweens::Scale(*target, kUndershootScale, duration_))
                .Then(Engine::TransformTweens::Scale(*target, 1.0f, duration_))
                .AsTween());
}

}  // namespace UI::Popups::Animation

/*
 * Moves a popup between its resting position and a point above or below it, handing the callback
 * and the tween to the base class.
 */
#include "ui/animations/FinishPopupAnimation.h"

#include <utility>

#include "engine/objects/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace UI::Popups::Animation {

Engine::AnimationCurve FinishPopupAnimation::DropCurve() {
    return Engine::AnimationCurve{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.6f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

void FinishPopupAnimation::Awake() {
    // Read once, because a finished out-run leaves the popup away from its place.
    const Engine::Vector3 resting = GetTransform()->LocalPosition();
    originalX_ = resting.x;
    originalY_ = resting.y;
}

void FinishPopupAnimation::Animate(Engine::Transform* target,
                                   Vantor::UIFramework::TransitionCallback onDone) {
    BeginRun(std::move(onDone));
    Engine::Vector3 end(originalX_, originalY_, 0.0f);
    // With a resting y of 0 and the default offsets, going out ends at -2000 from wherever the
    // popup is, while coming in first jumps to 1000.
    if (fadeOut_)
        end.y += downOffset_;
    else
        target->SetLocalPosition(Engine::Vector3(originalX_, originalY_ + upOffset_, 0.0f));
    PlayRun(
        Engine::TransformTweens::Move(*target, end, duration_, Engine::TweenSpace::Local).SetEase(curve_));
}

}  // namespace UI::Popups::Animation

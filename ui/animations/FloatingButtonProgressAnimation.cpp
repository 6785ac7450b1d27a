/*
 * Flies an item to the local origin of its container's parent along two arcs, as one tween
 * sequence. Initialize fixes the start and middle points that later resets and flights read, so a
 * changed distance or direction takes effect only at the next Initialize. StartAnimation resets
 * the item, replaces the running sequence and builds a new one, whose callbacks play the
 * particles, report the landing and finally reset the item again.
 */
#include "ui/animations/FloatingButtonProgressAnimation.h"

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::CustomAnimation {
namespace {

// Top point of an arc: halfway between the ends and raised by height. From x -1.25 to -0.625 at y
// 0 with height 1 it is (-0.9375, 1).
Engine::Vector3 RaisedMidpoint(Engine::Vector3 from, Engine::Vector3 to, float height) {
    Engine::Vector3 midpoint = (from + to) * 0.5f;
    midpoint.y += height;
    return midpoint;
}

}  // namespace

void FloatingButtonProgressAnimation::Initialize() {
    // The direction is the way the item travels: Right starts on the negative side. With distance
    // 1.25 the start is x -1.25 and the middle x -0.625.
    const float side = direction_ == Direction::Right ? -startHorizontalDistance_ : startHorizontalDistance_;
    startPosition_ = Engine::Vector3(side, 0.0f, 0.0f);
    middlePosition_ = startPosition_ * 0.5f;
    ResetItem();
}

void FloatingButtonProgressAnimation::AnimateWithParams(std::span<const std::any> parameters) {
    StartAnimation(FloatParameter(parameters, 0, "FloatingButtonProgressAnimation.AnimateWithParams"));
}

// The completion is sent from inside the sequence, so a kill before the landing drops it. A stop
// during the final settle wait comes after it was sent.
void FloatingButtonProgressAnimation::Stop() {
    ResetItem();
    sequence_.Kill();
}

// The reach particle is left alone here, so the reset that ends a flight does not cut its landing
// burst short.
void FloatingButtonProgressAnimation::ResetItem() {
    Engine::UI::Graphic* item = item_.Get();
    Common::UIExtensions::SetShown(item, false);
    if (Engine::Transform* container = itemContainer_.Get()) {
        container->SetLocalPosition(startPosition_);
        container->SetLocalScale(Engine::Vector3::One());
    }
    if (item != nullptr) Common::UIExtensions::SetAlpha(*item, 0.0f);
    Common::UIExtensions::SetShown(itemParticle_.Get(), false);
}

void FloatingButtonProgressAnimation::StartAnimation(float delay) {
    Engine::Transform* container = itemContainer_.Get();
    Engine::UI::Graphic* item = item_.Get();
    // Leaves before anything is touched, so a flight already under way is not disturbed.
    if (container == nullptr || item == nullptr) return;
    // Puts the container at the start, which the first path does not list, and the alpha at 0 for
    // the fade to rise from. It also hides the item, so showing it must come after.
    ResetItem();
    Common::UIExtensions::SetShown(item, true);
    // Two live sequences would both move the same container.
    sequence_.Kill();

    // The shares split the flight alone: for 1 s they give a 0.4 s arc, a 0.1 s pause and a 0.5 s
    // arc. The delay before and the settle wait after come on top.
    const float duration = AnimDuration();
    const float firstArc = kFirstArcShare * duration;
    const float secondArc = duration - firstArc - kPauseShare * duration;
    // The curve is read once, at its middle, and both arcs share the resulting height.
    const float height = maxAnimHeightDistance_ * animHeightCurve_.Evaluate(0.5f);
    const Engine::Vector3 target = Engine::Vector3::Zero();
    // The container stands at the start when each arc begins: the paths list the points after it.
    std::vector<Engine::Vector3> toMiddle{RaisedMidpoint(startPosition_, middlePosition_, height),
                                          middlePosition_};
    std::vector<Engine::Vector3> toTarget{RaisedMidpoint(middlePosition_, target, height), target};
    // The callbacks hold a weak reference, so one that fires after this component is gone does
    // nothing.
    const Engine::WeakRef<FloatingButtonProgressAnimation> self(this);

    sequence_ = Engine::Tweens::Sequence();
    if (delay > 0.0f) sequence_.ThenWait(delay);
    sequence_
        .Then(Engine::TransformTweens::MovePath(*container, std::move(toMiddle), firstArc,
                                                kPathSamplesPerSegment, Engine::TweenSpace::Local)
                  .SetEase(moveToTargetEase_))
        .AlongWith(Engine::UiTweens::Fade(*item, 1.0f, firstArc).SetEase(popInFadeEase_))
        .ThenCall([self] {
            auto* animation = self.Get();
            if (animation == nullptr) return;
            Engine::ParticleSystem* particle = animation->itemParticle_.Get();
            Common::UIExtensions::SetShown(particle, true);
            if (particle != nullptr) particle->Play();
        })
        .ThenWait(kPauseShare * duration)
        .Then(Engine::TransformTweens::MovePath(*container, std::move(toTarget), secondArc,
                                                kPathSamplesPerSegment, Engine::TweenSpace::Local)
                  .SetEase(moveToTargetEase_))
        .ThenCall([self] {
            auto* animation = self.Get();
            if (animation == nullptr) return;
            if (Engine::ParticleSystem* particle = animation->reachParticle_.Get()) particle->Play();
            // Sent before the settle wait, so listeners hear of the landing while the item is
            // still in view.
            animation->SendComplete();
        })
        .ThenWait(kSettleSeconds)
        .OnComplete([self] {
            if (auto* animation = self.Get()) animation->ResetItem();
        })
        .LinkTo(*GetGameObject());
}

}  // namespace UI::CustomAnimation

#pragma once

#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WeakRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Graphic.h"
#include "ui/animations/CustomAnimationBase.h"

namespace UI::CustomAnimation {

// An item that flies into a floating button from its side: in two arcs (start to middle, a short
// pause, middle to the button), fading in on the first, with a particle on the item after the first
// arc and a burst where it lands. The run completes on landing; the item is reset a quarter second
// later.
class FloatingButtonProgressAnimation : public CustomAnimationBase {
public:
    enum class Direction { Right = 0, Left = 1 };

    static constexpr float kFirstArcShare = 0.4f;
    static constexpr float kPauseShare = 0.1f;
    static constexpr float kSettleSeconds = 0.25f;
    static constexpr int kPathSamplesPerSegment = 10;

    void SetStartHorizontalDistance(float distance) { startHorizontalDistance_ = distance; }
    void SetMaxAnimHeightDistance(float distance) { maxAnimHeightDistance_ = distance; }
    void SetAnimHeightCurve(Engine::AnimationCurve curve) { animHeightCurve_ = std::move(curve); }
    void SetPopInFadeEase(Engine::Ease ease) { popInFadeEase_ = ease; }
    void SetMoveToTargetEase(Engine::Ease ease) { moveToTargetEase_ = ease; }
    void SetDirection(Direction direction) { direction_ = direction; }
    void SetItemContainer(Engine::Transform* container) { itemContainer_ = container; }
    void SetItem(Engine::UI::Graphic* item) { item_ = item; }
    void SetReachParticle(Engine::ParticleSystem* particle) { reachParticle_ = particle; }
    void SetItemParticle(Engine::ParticleSystem* particle) { itemParticle_ = particle; }

    // The flight's points from the direction, then the item reset.
    void Initialize() override;
    void Animate() override { StartAnimation(0.0f); }
    // p[0]: the delay before the flight, in seconds.
    void AnimateWithParams(std::span<const std::any> parameters) override;
    // The item reset and the flight killed: no completion.
    void Stop() override;

    void StartAnimation(float delay);
    // Item hidden and transparent at the start point, scale 1; item particle hidden.
    void ResetItem();

    Engine::Vector3 StartPosition() const { return startPosition_; }
    Engine::Vector3 MiddlePosition() const { return middlePosition_; }
    bool IsFlying() const { return sequence_.IsPlaying(); }

private:
    float startHorizontalDistance_ = 1.25f;
    float maxAnimHeightDistance_ = 1.25f;
    Engine::AnimationCurve animHeightCurve_;
    Engine::Ease popInFadeEase_ = Engine::Ease::OutBack;
    Engine::Ease moveToTargetEase_ = Engine::Ease::InOutSine;
    Direction direction_ = Direction::Right;
    Engine::WeakRef<Engine::Transform> itemContainer_;
    Engine::WeakRef<Engine::UI::Graphic> item_;
    Engine::WeakRef<Engine::ParticleSystem> reachParticle_;
    Engine::WeakRef<Engine::ParticleSystem> itemParticle_;
    Engine::Vector3 startPosition_;
    Engine::Vector3 middlePosition_;
    Engine::TweenSequence sequence_;
};

}  // namespace UI::CustomAnimation

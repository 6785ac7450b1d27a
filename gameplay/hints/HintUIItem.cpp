/*
 * Animates one hint item with a single tween sequence: a pop-in with fade, a wind-up away from the
 * target, then the drop onto it. Animate places the item, stops any earlier sequence through Kill
 * and builds the new one, whose steps run in the order they are added. Awake must have run before,
 * because it records the scale that each pop-in ends at.
 */
#include "gameplay/hints/HintUIItem.h"

#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

namespace {

constexpr float kMinPopDuration = 0.15f;
constexpr float kMaxPopDuration = 0.25f;
constexpr float kStartSpread = 0.15f;
constexpr float kPopScale = 1.1f;
// The wind-up goes this share of the distance back behind the start.
constexpr float kWindUpShare = 1.15f;
constexpr float kWindUpDuration = 0.35f;
constexpr float kDropDuration = 0.25f;

}  // namespace

void HintUIItem::Awake() {
    scale_ = GetTransform()->LocalScale();
}

void HintUIItem::Animate(Engine::Vector3 start, Engine::Vector3 target, std::function<void()> onHit,
                         std::function<void()> onComplete) {
    using Engine::Ease;
    Engine::Transform& transform = *GetTransform();
    // Random length and offset keep several items started together from moving as one.
    const float popDuration = Engine::Random::Range(kMinPopDuration, kMaxPopDuration);
    const float offsetX = Engine::Random::Range(-kStartSpread, kStartSpread);
    const float offsetY = Engine::Random::Range(-kStartSpread, kStartSpread);
    transform.SetPosition(start + Engine::Vector3(offsetX, offsetY, 0.0f));
    transform.SetRotation(Engine::Quaternion::Identity());

    // Measured from the scattered position, not from start, so the wind-up lies on the item's real
    // line of flight.
    const Engine::Vector3 toTarget = target - transform.Position();
    const float distance = toTarget.Magnitude();
    // Zero when the item is already on the target: no wind-up then.
    const Engine::Vector3 direction = toTarget.Normalized();

    Kill();
    // An animation stopped during its pop-in leaves a scale in between; the tween below runs from
    // its given value to the current scale, so that has to be restored first.
    transform.SetLocalScale(scale_);
    sequence_ = Engine::Tweens::Sequence();
    sequence_.Then(Engine::TransformTweens::Scale(transform, kPopScale, popDuration)
                       .FromGivenValue()
                       .SetEase(Ease::OutBack));
    if (image != nullptr) {
        Engine::UI::Image& faded = *image;
        // Hidden at once, so the image is not seen at its old alpha before the tween's first step.
        faded.SetColor(faded.Color().WithAlpha(0.0f));
        sequence_.AlongWith(
            Engine::Tweens::Between(0.0f, 1.0f, popDuration,
                                    [&faded](float alpha) { faded.SetColor(faded.Color().WithAlpha(alpha)); })
                .SetEase(Ease::Linear)
                .LinkTo(faded));
    }
    // The share counts from the target: flying from x = 0 to x = 10, the wind-up ends at 10 - 1.15
    // * 10 = -1.5, which is 15 % behind the start.
    sequence_
        .Then(Engine::TransformTweens::Move(transform, target - direction * (kWindUpShare * distance),
                                            kWindUpDuration)
                  .SetEase(Ease::OutBack))
        .Then(Engine::TransformTweens::Move(transform, target, kDropDuration).SetEase(Ease::InQuad));
    if (onHit) sequence_.ThenCall(std::move(onHit));
    if (onComplete) sequence_.OnComplete(std::move(onComplete));
    // Ties the sequence to this component, whose transform it moves.
    sequence_.LinkTo(*this);
}

void HintUIItem::Kill() {
    if (sequence_.IsActive()) sequence_.Kill();
    sequence_ = {};
}

}  // namespace GameSystem::RevovaZevuvi::HintSystem

/*
 * Flies one pooled item from a start point to a target as a single tween sequence: wait, appear, a
 * curved first move, a straight second move, the reward event, a wait for the trail, then the end
 * event. Setup must come before Play, because the sequence is built from data_. The pool hooks
 * switch the object on and off, and switching it off kills the sequence. Listeners receive the
 * item itself and read its ids from it.
 */
#include "economy/currency/CollectibleHudItemBase.h"

#include <algorithm>
#include <array>

#include "economy/currency/ICollectibleHudItemData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/render/ClipPlayer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIFrameHelper.h"

namespace UI::Currency {

namespace {

// The first path's samples: start, then a quarter of its progress each.
constexpr std::array kPathSteps{0.25f, 0.5f, 0.75f, 1.0f};
constexpr int kPathSamplesPerSegment = 5;

float Draw(Engine::Vector2 range) {
    return Engine::Random::Range(range.x, range.y);
}

// Seconds to cover the distance; a speed of 0 or less moves at once rather than never.
float TravelTime(float distance, float speed) {
    return speed > 0.0f ? distance / speed : 0.0f;
}

}  // namespace

// Only the pointer to the data is stored, so the data must still exist when Play reads it.
void CollectibleHudItemBase::Setup(std::string_view animId, int id, const ICollectibleHudItemData* data) {
    animId_.assign(animId);
    id_ = id;
    data_ = data;
}

void CollectibleHudItemBase::OnCreatedFromPool() {
    GetGameObject()->SetActive(false);
}

void CollectibleHudItemBase::OnTakeFromPool() {
    // The last flight turned the image off on arrival, so a reused item would otherwise fly
    // unseen.
    if (auto* shown = image.Get()) shown->SetEnabled(true);
    GetGameObject()->SetActive(true);
}

void CollectibleHudItemBase::OnReturnToPool() {
    GetGameObject()->SetActive(false);
}

void CollectibleHudItemBase::Play(Engine::Transform* target, Engine::Vector3 worldPos, float delay) {
    targetTransform_ = target;
    Engine::Transform* self = GetTransform();
    self->SetPosition(worldPos);
    // The item is laid into its parent's plane at local z 0. The flight then starts from this
    // corrected position, not from worldPos.
    Engine::Vector3 local = self->LocalPosition();
    local.z = 0.0f;
    self->SetLocalPosition(local);
    StartAnimation(delay, self->Position());
}

void CollectibleHudItemBase::Play(Engine::Transform* target, Engine::Vector2 viewportPos, float delay) {
    Play(target, Vantor::UIFramework::UIFrameHelper::ViewportToWorldPoint(viewportPos), delay);
}

// The longest trail decides how long the item stays out after arrival; without particle systems
// the wait is 0.
float CollectibleHudItemBase::TrailDuration() const {
    float longest = 0.0f;
    for (const auto& trail : particleSystems)
        if (const auto* system = trail.Get()) longest = std::max(longest, system->MainDuration());
    return longest;
}

void CollectibleHudItemBase::SetTrailsActive(bool active) {
    for (const auto& trail : particleSystems)
        if (auto* system = trail.Get()) system->GetGameObject()->SetActive(active);
}

void CollectibleHudItemBase::StartAnimation(float delay, Engine::Vector3 start) {
    animSequence_.Kill();
    if (auto* clips = animator.Get()) {
        // Rewinds the clip, since a reused item may have stopped partway through it.
        if (auto* state = clips->State(PlayAnimName)) state->SetTime(0.0f);
        clips->Play(PlayAnimName);
    }
    OnFlightStarted();
    const float trail = TrailDuration();
    Engine::Transform* self = GetTransform();
    const Engine::Transform* target = targetTransform_.Get();
    // The target's position is read once, so a target that moves later is not followed. Without a
    // target the item returns to its start.
    const Engine::Vector3 end = target != nullptr ? target->Position() : start;

    const ICollectibleHudItemData& data = *data_;
    const float appear = Draw(data.ScaleTime());
    const float dx = Draw(data.FirstMoveXPosition());
    const float dy = Draw(data.FirstMoveYPosition());
    std::vector<Engine::Vector3> path;
    path.reserve(kPathSteps.size());
    float pathLength = 0.0f;
    Engine::Vector3 previous = start;
    // Sideways progress is even, while the height follows the curve scaled by dy. With start.x 1
    // and dx 2 the points lie at x 1.5, 2, 2.5 and 3. The straight distances between them add up
    // to pathLength, which sets the duration of the first move.
    for (const float t : kPathSteps) {
        const Engine::Vector3 point{start.x + std::clamp(t, 0.0f, 1.0f) * dx,
                                    start.y + dy * data.FirstMoveYCurve().Evaluate(t), start.z};
        pathLength += Engine::Vector3::Distance(previous, point);
        path.push_back(point);
        previous = point;
    }
    // Here previous is the last point of the path, so the second move is measured from where the
    // first one ends. A distance of 12 at speed 6 takes 2 seconds.
    const float secondMove = TravelTime(Engine::Vector3::Distance(previous, end), data.SecondMoveSpeed());

    // Zero scale and zero alpha are set right away, so the item stays invisible through the delay.
    self->SetLocalScale(Engine::Vector3::Zero());
    Engine::UI::Image* shown = image.Get();
    if (shown != nullptr) shown->SetColor(shown->Color().WithAlpha(0.0f));

    animSequence_ = Engine::Tweens::Sequence();
    animSequence_.ThenWait(delay);
    animSequence_.Then(Engine::TransformTweens::Scale(*self, 1.0f, appear).SetEase(data.ScaleEase()));
    if (shown != nullptr) animSequence_.AlongWith(Engine::Tweens::ColorAlpha(*shown, 1.0f, appear));
    animSequence_.ThenCall([this] { OnAppeared(); });
    animSequence_.Then(Engine::TransformTweens::MovePath(*self, std::move(path),
                                                         TravelTime(pathLength, data.FirstMoveSpeed()),
                                                         kPathSamplesPerSegment)
                           .SetEase(data.FirstMoveEase()));
    animSequence_.ThenCall([this] { OnFirstMoveEnded(); });
    animSequence_.Then(Engine::TransformTweens::Move(*self, end, secondMove).SetEase(data.SecondMoveEase()));
    // On arrival only the image is hidden. The object stays active so that its trail can play out
    // during the wait that follows.
    animSequence_.ThenCall([this] {
        if (auto* reached = image.Get()) reached->SetEnabled(false);
        HandleRewardEarned(animId_, id_);
    });
    animSequence_.ThenWait(trail);
    animSequence_.ThenCall([this] {
        // A listener may return the item to its pool during this call, so OnFlightEnded can run on
        // an item that is already inactive.
        HandleAnimationEnd(animId_, id_);
        OnFlightEnded();
    });
    animSequence_.BindTo(*this);
}

void CollectibleHudItemBase::OnDisable() {
    // The sequence is stopped without being completed, so an item switched off in flight raises
    // neither its reward nor its end event. Whoever switches it off has to account for the missing
    // share.
    animSequence_.Kill();
}

void CollectibleHudItemBase::OnDestroy() {
    animSequence_.Kill();
}

void CollectibleHudItemBase::HandleRewardEarned(const std::string&, int) {
    OnRewardEard.Invoke(this);
}

void CollectibleHudItemBase::HandleAnimationEnd(const std::string&, int) {
    OnAnimationEnd.Invoke(this);
}

}  // namespace UI::Currency

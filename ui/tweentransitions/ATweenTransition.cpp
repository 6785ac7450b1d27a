/*
 * Keeps at most one record per transform, from AddRecord until the animation ends. The end comes
 * through Stop or through the tween's own completion; both take the record out before running its
 * callback, so the callback can start a new animation on the same transform without losing the new
 * record.
 */
#include "ui/tweentransitions/ATweenTransition.h"

#include <utility>

#include "engine/objects/Transform.h"
#include "engine/resources/Resources.h"
#include "ui/tweentransitions/TweenTransitionAsset.h"

namespace UI::TransitionSystem {

void ATweenTransition::AddRecord(Engine::Transform& transform, std::function<void()> onComplete,
                                 Engine::Tween tween) {
    activeTweens_.insert_or_assign(transform.InstanceId(), TransitionRecord{tween, std::move(onComplete)});
}

bool ATweenTransition::HasRecord(const Engine::Transform& transform) const {
    return activeTweens_.contains(transform.InstanceId());
}

void ATweenTransition::Stop(Engine::Transform& transform) {
    const auto it = activeTweens_.find(transform.InstanceId());
    if (it == activeTweens_.end()) return;
    TransitionRecord record = std::move(it->second);
    activeTweens_.erase(it);
    // False leaves the transform where the tween had brought it instead of moving it to the end.
    record.Tween.Kill(false);
    if (record.OnComplete) record.OnComplete();
}

void ATweenTransition::OnTransitionComplete(Engine::Transform& transform) {
    const auto it = activeTweens_.find(transform.InstanceId());
    // With the record gone after Stop, the callback cannot run a second time.
    if (it == activeTweens_.end()) return;
    std::function<void()> onComplete = std::move(it->second.OnComplete);
    activeTweens_.erase(it);
    if (onComplete) onComplete();
}

std::shared_ptr<ATweenTransition> ATweenTransition::Load(std::string_view path) {
    const auto asset = Engine::Resources::Load<TweenTransitionAsset>(path);
    return asset ? asset->transition : nullptr;
}

}  // namespace UI::TransitionSystem

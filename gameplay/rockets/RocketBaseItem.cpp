/*
 * Shared base of the rockets: it remembers the two end points, names and stops the delayed steps,
 * and works out the heading. A subclass's Fire stores the points first, then queues its steps, and
 * Kill ends them together with the tweens.
 */
#include "gameplay/rockets/RocketBaseItem.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/math/MathUtil.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

std::string RocketBaseItem::DelayId() const {
    return fmt::format("DelayRocket_{0}", InstanceId());
}

void RocketBaseItem::Kill() {
    Engine::TweenManager& tweens = Engine::TweenManager::Instance();
    // Tweens are found by target and delayed steps by id, so both kinds of kill are needed.
    tweens.KillByTarget(GetTransform());
    if (pivot != nullptr) tweens.KillByTarget(pivot);
    tweens.KillById(DelayId());
}

Engine::Quaternion RocketBaseItem::RotationToward(Engine::Vector3 from, Engine::Vector3 to) {
    // Zero rotation points up, while atan2 measures from +x, hence the 90 degrees taken off. A
    // target straight to the left gives 180 - 90 = 90.
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * Engine::Math::Rad2Deg - 90.0f;
    return Engine::Quaternion::Euler(0.0f, 0.0f, degrees);
}

void RocketBaseItem::DelayStep(float delay, Callback step) {
    Engine::Tweens::DelayedCall(delay, std::move(step)).SetId(DelayId()).LinkTo(*this);
}

void RocketBaseItem::SetVisualActive(bool active) {
    if (visual != nullptr) visual->SetActive(active);
}

void RocketBaseItem::SetPoints(Engine::Transform* startPoint, Engine::Transform* endPoint) {
    startPoint_ = startPoint;
    endPoint_ = endPoint;
    if (startPoint != nullptr) lastStart_ = startPoint->Position();
    if (endPoint != nullptr) lastEnd_ = endPoint->Position();
}

Engine::Vector3 RocketBaseItem::StartPosition() const {
    // Refreshes the cached place on each read while the point lives, which is why the cache is
    // mutable.
    if (const Engine::Transform* start = startPoint_.Get()) lastStart_ = start->Position();
    return lastStart_;
}

Engine::Vector3 RocketBaseItem::EndPosition() const {
    if (const Engine::Transform* end = endPoint_.Get()) lastEnd_ = end->Position();
    return lastEnd_;
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem

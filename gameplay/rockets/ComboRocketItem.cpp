/*
 * Flies a combo rocket in two chained tweens: a turn toward the target, then a straight move to
 * it. The end of the turn calls onFired and requests the side effect; the end of the move hides
 * the image and calls onFireComplete. The object itself is left for its owner to destroy.
 */
#include "gameplay/rockets/ComboRocketItem.h"

#include <utility>

#include "core/debug/DebugOptions.h"
#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/signals/ComboSignals.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

void ComboRocketItem::Fire(Engine::Transform* startPoint, Engine::Transform* endPoint, Callback onFired,
                           Callback onFireComplete) {
    const int trail = DebugOptions::Current().RocketVFXType();
    for (size_t i = 0; i < trailParticles.size(); ++i) {
        // An option that matches no index hides all the trails.
        if (trailParticles[i] != nullptr) trailParticles[i]->SetActive(static_cast<int>(i) == trail);
    }

    SetPoints(startPoint, endPoint);
    Engine::Transform& transform = *GetTransform();
    // Reads the start point, so SetPoints has to come first.
    transform.SetPosition(CalculateRocketPosition());
    transform.SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, LaunchAngle));
    isFired_ = true;
    if (rocketImage != nullptr) rocketImage->GetGameObject()->SetActive(true);

    Engine::TransformTweens::Rotate(transform, CalculateRocketRotation().EulerAngles(), RotationSpeed)
        .OnComplete([this, onFired = std::move(onFired), onFireComplete = std::move(onFireComplete)] {
            if (onFired) onFired();
            Vantor::Utils::Signals::Get<Gameplay::RequestSideRocketEffect>().Dispatch();
            // Speed-based, so the value is units per second and not a duration: 19 units take 0.5
            // s.
            Engine::TransformTweens::Move(*GetTransform(), EndPosition(), MovementSpeed)
                .SetSpeedBased()
                .SetEase(Engine::Ease::Linear)
                .OnComplete([this, onFireComplete] {
                    // Only the image goes; the trail stays active to fade out.
                    if (rocketImage != nullptr) rocketImage->GetGameObject()->SetActive(false);
                    if (onFireComplete) onFireComplete();
                });
        });
}

Engine::Vector3 ComboRocketItem::CalculateRocketPosition() const {
    return StartPosition();
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem

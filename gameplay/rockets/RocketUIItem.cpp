/*
 * Flies the HUD half of a rocket pair. Fire shows the rocket at the start point and queues a chain
 * of turn, squash, stretch and move, plus a separate hand-over step that cuts the chain off. While
 * isFired_ is set, Update eases the rotation toward the target; the hand-over clears it, hides the
 * rocket and reports completion.
 */
#include "gameplay/rockets/RocketUIItem.h"

#include <utility>

#include "engine/math/MathUtil.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/rockets/RocketRemoteConfig.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

void RocketUIItem::Fire(Engine::Transform* startPoint, Engine::Transform* endPoint, Callback onFired,
                        Callback onFireComplete) {
    using Config = RocketRemoteConfig;
    SetPoints(startPoint, endPoint);
    Engine::Transform& transform = *GetTransform();
    transform.SetPosition(CalculateRocketPosition());
    // A fixed tilt to leave at; Update turns the rocket from here toward its target.
    transform.SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, LaunchAngle));
    isFired_ = true;
    SetVisualActive(true);

    // The callback is copied into this step because the hand-over step below moves the original
    // away.
    DelayStep(Config::RocketRotateDuration, [this, onFired = std::move(onFired), onFireComplete] {
        if (pivot == nullptr) return;
        Engine::TransformTweens::ScaleY(*pivot, Config::RocketScaleDownAmount, Config::RocketScaleDownDuration)
            .OnComplete([this, onFired, onFireComplete] {
                // Runs once the squash is complete, at 0.1 + 0.2 = 0.3 s with the defaults; the
                // stretch back and the delayed move start together with it.
                if (onFired) onFired();
                Engine::TransformTweens::ScaleY(*pivot, 1.0f, Config::RocketScaleUpDuration);
                Engine::TransformTweens::Move(*GetTransform(), TargetInHud(), Config::RocketMoveDuration)
                    .SetDelay(Config::RocketMoveDelay)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete(onFireComplete);
            });
    });
    // The world rocket takes over here: the UI rocket's own move never completes.
    const float handOver = Config::RocketRotateDuration + Config::RocketScaleDownDuration +
                           Config::RocketMoveDelay + 0.1f;
    // With the defaults this runs at 0.1 + 0.2 + 0.1 + 0.1 = 0.5 s, 0.1 s into a move that would
    // last until 0.83 s.
    DelayStep(handOver, [this, onFireComplete = std::move(onFireComplete)] {
        isFired_ = false;
        // Stops the move so that its own completion does not report a second time.
        Kill();
        SetVisualActive(false);
        if (onFireComplete) onFireComplete();
    });
}

Engine::Vector3 RocketUIItem::CalculateRocketPosition() const {
    return StartPosition();
}

Engine::Quaternion RocketUIItem::CalculateRocketRotation() const {
    return RotationToward(CalculateRocketPosition(), TargetInHud());
}

Engine::Vector3 RocketUIItem::TargetInHud() const {
    const CameraSystem::CameraManager* camera = CameraSystem::CameraManager::Instance();
    // The end point is in the map's world, so the camera maps it into the HUD; without a camera
    // the world position is used as it is.
    return camera != nullptr ? camera->GameUIViewportToWorldPoint(EndPosition()) : EndPosition();
}

void RocketUIItem::Update() {
    if (!isFired_) return;
    Engine::Transform& transform = *GetTransform();
    // The share of the remaining turn taken this frame: 0.025 s * 20 = 0.5. The clamp keeps a long
    // frame from asking for more than the whole turn.
    const float factor = Engine::Math::Clamp01(Engine::Time::DeltaTime() * RotationLerpSpeed);
    transform.SetRotation(Engine::Quaternion::Slerp(transform.Rotation(), CalculateRocketRotation(), factor));
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem

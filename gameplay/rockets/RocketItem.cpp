/*
 * Flies the world half of a rocket pair. Fire places the rocket hidden and queues two steps: one
 * reports the launch and starts the move, the other shows the rocket. Until the second step sets
 * isFired_, Update keeps putting the rocket back at the start point's projected place, so it
 * follows a HUD point that moves.
 */
#include "gameplay/rockets/RocketItem.h"

#include <utility>

#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/rockets/RocketRemoteConfig.h"
#include "ui/framework/UIFrameHelper.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

void RocketItem::Fire(Engine::Transform* startPoint, Engine::Transform* endPoint, Callback onFired,
                      Callback onFireComplete) {
    SetPoints(startPoint, endPoint);
    isFired_ = false;
    SetVisualActive(false);
    // Places the rocket at once instead of waiting for the first Update.
    FollowStartPoint();

    // Matches the UI rocket's turn and squash. With the defaults the launch comes at 0.1 + 0.2 =
    // 0.3 s and the rocket shows at 0.3 + 0.1 + 0.1 = 0.5 s.
    const float launch = RocketRemoteConfig::RocketRotateDuration + RocketRemoteConfig::RocketScaleDownDuration;
    DelayStep(launch, [this, onFired = std::move(onFired), onFireComplete = std::move(onFireComplete)] {
        if (onFired) onFired();
        // The target is read once, when this step runs, so an object that moves later is not
        // chased.
        Engine::TransformTweens::Move(*GetTransform(), EndPosition(), RocketRemoteConfig::RocketMoveDuration)
            .SetDelay(RocketRemoteConfig::RocketMoveDelay)
            .SetEase(Engine::Ease::Linear)
            .OnComplete(onFireComplete);
    });
    // Takes over from the UI rocket, which is removed at the same moment.
    DelayStep(launch + RocketRemoteConfig::RocketMoveDelay + 0.1f, [this] {
        // Ends the following in Update, which would otherwise keep overwriting the position.
        isFired_ = true;
        SetVisualActive(true);
    });
}

Engine::Vector3 RocketItem::CalculateRocketPosition() const {
    const Engine::Vector2 viewport = Vantor::UIFramework::UIFrameHelper::WorldToViewportPoint(StartPosition());
    const CameraSystem::CameraManager* camera = CameraSystem::CameraManager::Instance();
    // Without a camera the viewport coordinates themselves serve as the world position.
    Engine::Vector3 position =
        camera != nullptr ? camera->ViewPortToWorldPoint(viewport) : Engine::Vector3(viewport.x, viewport.y, 0.0f);
    position.z = Depth;
    return position;
}

Engine::Quaternion RocketItem::CalculateRocketRotation() const {
    return RotationToward(CalculateRocketPosition(), EndPosition());
}

void RocketItem::Update() {
    if (isFired_ || !HasStartPoint()) return;
    FollowStartPoint();
}

void RocketItem::FollowStartPoint() {
    // The position is worked out once: the rotation is taken from it.
    const Engine::Vector3 position = CalculateRocketPosition();
    Engine::Transform& transform = *GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(RotationToward(position, EndPosition()));
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem

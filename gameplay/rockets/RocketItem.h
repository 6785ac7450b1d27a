#pragma once

#include "gameplay/rockets/RocketBaseItem.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

// The world rocket of a level-start launch: it sits in the map's space under the rocket widget (the
// start point, a HUD transform) until it takes over from the UI rocket and flies to its object.
class RocketItem : public RocketBaseItem {
public:
    // The depth the world rocket is drawn at, in front of the map.
    static constexpr float Depth = -0.01f;

    void Fire(Engine::Transform* startPoint, Engine::Transform* endPoint, Callback onFired,
              Callback onFireComplete) override;
    // The start point's place on the screen, taken into the map's world at Depth.
    Engine::Vector3 CalculateRocketPosition() const override;
    // Toward the end point's world position.
    Engine::Quaternion CalculateRocketRotation() const override;

protected:
    // Until it is fired, the rocket follows the start point.
    void Update() override;

private:
    // At CalculateRocketPosition, turned as CalculateRocketRotation would turn it.
    void FollowStartPoint();
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem

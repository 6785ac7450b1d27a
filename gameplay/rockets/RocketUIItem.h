#pragma once

#include "gameplay/rockets/RocketBaseItem.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

// The UI rocket of a level-start launch: it leaves the rocket widget inside the HUD canvas, squashes,
// starts toward its object and is removed after a short flight, when the world rocket takes over.
class RocketUIItem : public RocketBaseItem {
public:
    // The turn toward the target per second of frame time; the factor is clamped to 1.
    static constexpr float RotationLerpSpeed = 20.0f;

    void Fire(Engine::Transform* startPoint, Engine::Transform* endPoint, Callback onFired,
              Callback onFireComplete) override;
    Engine::Vector3 CalculateRocketPosition() const override;
    // Toward the HUD point where the game camera shows the end point.
    Engine::Quaternion CalculateRocketRotation() const override;

protected:
    void Update() override;

private:
    Engine::Vector3 TargetInHud() const;
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem

#pragma once

#include <vector>

#include "gameplay/rockets/RocketItem.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace GameSystem::RevovaZevuvi::RocketSystem {

// The free rocket of a combo: it leaves the combo's rocket view, turns toward its object, flies there
// at a fixed speed and stays (its trail fading) until the combo controller destroys it.
class ComboRocketItem : public RocketItem {
public:
    // Seconds of the turn toward the target.
    static constexpr float RotationSpeed = 0.2f;
    // World units per second.
    static constexpr float MovementSpeed = 38.0f;

    Engine::SpriteRenderer* rocketImage = nullptr;
    Engine::ParticleSystem* sideParticles = nullptr;
    // The trail variants; the debug option RocketVFXType picks the one shown.
    std::vector<Engine::GameObject*> trailParticles;
    // The trail whose lifetime is measured, and that lifetime in seconds.
    Engine::ParticleSystem* trailParticle = nullptr;
    float trailStartLifetime = 1.0f;

    void Fire(Engine::Transform* startPoint, Engine::Transform* endPoint, Callback onFired,
              Callback onFireComplete) override;
    // The start point's position.
    Engine::Vector3 CalculateRocketPosition() const override;
    float TrailStartLifetime() const { return trailStartLifetime; }
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem

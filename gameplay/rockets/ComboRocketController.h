#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "gameplay/Forward.h"
#include "gameplay/rockets/FiredRockets.h"

namespace Engine {
class Transform;
}

namespace GameSystem::RevovaZevuvi::RocketSystem {

class ComboRocketItem;

// Fires the free combo rockets: one per target of ComboRocketUsed, from the combo's rocket view. A
// rocket that lands finds its object and is destroyed once its trail has faded. On the level
// controller ("ComboRockets"); it listens for its whole life.
class ComboRocketController : public Engine::Component {
public:
    static constexpr const char* TweenId = "RocketTweenId";
    // Seconds a landed rocket stays beyond its trail's start lifetime.
    static constexpr float LingerDuration = 38.0f;

    void OnComboRocketUsed(std::vector<MapSystem::SelectableItem*> targets, Engine::Transform* source);
    void FireRocket(Engine::Transform* source, MapSystem::SelectableItem* item);
    // Kills and destroys every rocket in flight or lingering; called when the level is disposed.
    void Dispose();

    size_t RocketCount() const { return rockets_.Count(); }

protected:
    void Awake() override;

private:
    void OnRocketLanded(ComboRocketItem* rocket, MapSystem::SelectableItem* item);

    FiredRockets rockets_;
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem

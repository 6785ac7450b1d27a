#pragma once

#include "economy/currency/CollectibleHudBase.h"
#include "engine/math/Vector2.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace UI::Currency {

// What the menu bar's two counters share: each item starts from a random spot around the grant and
// leaves after the one before it, and each arrival punches the counter's icon and plays its effect.
class MenuCollectibleHudBase : public CollectibleHudBase {
public:
    static constexpr float kPunchDuration = 0.3f;
    static constexpr int kPunchVibrato = 2;
    static constexpr float kPunchElasticity = 0.25f;

    // Half-range of each item's start offset.
    Engine::Vector2 spawnPosGaps{2.0f, 2.0f};
    // Range of the stagger, multiplied by the item's key.
    Engine::Vector2 spawnTimeGaps{0.1f, 0.1f};
    Engine::WeakRef<Engine::ParticleSystem> itemReachedParticle;

protected:
    // The caller's delay is replaced by the stagger.
    CollectibleHudItemBase* CreateItem(const std::string& animId, int id, Engine::Vector3 position,
                                       const ICollectibleHudItemData* data, float animDelay) override;
    void AnimationInfo_OnItemRewardEarned(float amount, CollectibleHudItemBase* item,
                                          AnimationInfo* info) override;
};

}  // namespace UI::Currency

/*
 * Gives the menu counters their scattered, staggered item starts and the icon's reaction to each
 * arrival. Both methods wrap the base's: CreateItem alters the start and delay before handing
 * over, and the arrival handler lets the base do its part first.
 */
#include "economy/currency/MenuCollectibleHudBase.h"

#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"

namespace UI::Currency {

CollectibleHudItemBase* MenuCollectibleHudBase::CreateItem(const std::string& animId, int id,
                                                           Engine::Vector3 position,
                                                           const ICollectibleHudItemData* data, float) {
    // Each axis is drawn on its own, so items start within a rectangle: gaps of 60 give x - 60 to
    // x + 60.
    const Engine::Vector3 start{position.x + Engine::Random::Range(-spawnPosGaps.x, spawnPosGaps.x),
                                position.y + Engine::Random::Range(-spawnPosGaps.y, spawnPosGaps.y),
                                position.z};
    // Replaces the caller's delay, which is ignored. Item 0 starts at once; item 3 with a draw of
    // 0.1 waits 0.3 seconds.
    const float delay = Engine::Random::Range(spawnTimeGaps.x, spawnTimeGaps.y) * static_cast<float>(id);
    return CollectibleHudBase::CreateItem(animId, id, start, data, delay);
}

void MenuCollectibleHudBase::AnimationInfo_OnItemRewardEarned(float amount, CollectibleHudItemBase* item,
                                                              AnimationInfo* info) {
    CollectibleHudBase::AnimationInfo_OnItemRewardEarned(amount, item, info);
    if (Engine::Transform* icon = itemReachAnimTarget.Get()) {
        itemReachAnim.Kill();
        // A punch cut short can leave the icon off its normal size, so the scale is reset before
        // the next one; otherwise quick arrivals could add up.
        icon->SetLocalScale(Engine::Vector3::One());
        itemReachAnim = Engine::TransformTweens::PunchScale(*icon, {0.15f, 0.15f, 0.0f}, kPunchDuration,
                                                            kPunchVibrato, kPunchElasticity);
    }
    if (auto* effect = itemReachedParticle.Get()) effect->Play();
}

}  // namespace UI::Currency

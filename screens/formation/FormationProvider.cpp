/*
 * Looks up the formation for a number of rewards and sends the reward items to its places.
 * FlyIntoFormation ties the parts together: it picks the formation, asks it for each item's
 * offset, turns that into a world point with RestingPoint and starts the item's animation.
 */
#include "screens/formation/FormationProvider.h"

#include <fmt/format.h>

#include "core/logging/AppLog.h"
#include "core/utils/LoadSettingsAsset.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "ui/widgets/RewardItemWidget.h"

namespace UI::Data::Formation {

std::shared_ptr<const FormationProvider> FormationProvider::Load() {
    return GameSystem::RevovaZevuvi::Settings::LoadSettingsAsset<FormationProvider>(ResourcePath);
}

// The result points into this provider's own list, so it must not outlive the provider.
const FormationData* FormationProvider::GetFormationDataByRewardCount(int rewardCount) const {
    // Tested before the cast below, which would turn -1 into a huge unsigned number and log the
    // wrong message.
    if (rewardCount < 0) {
        ::Common::AppLog::Error(fmt::format("Reward count is less than 0: {0}", rewardCount),
                                "GetFormationDataByRewardCount");
        return nullptr;
    }
    const size_t count = values_.formations.size();
    if (static_cast<size_t>(rewardCount) >= count) {
        ::Common::AppLog::Error(
            fmt::format("Reward count is more than formations count: {0} >= {1}", rewardCount, count),
            "GetFormationDataByRewardCount");
        return nullptr;
    }
    return &values_.formations[static_cast<size_t>(rewardCount)];
}

Engine::Vector3 FormationProvider::RestingPoint(const Engine::Transform* space, Engine::Vector3 from,
                                                Engine::Vector2 offset) {
    if (space == nullptr) return {from.x + offset.x, from.y + offset.y, from.z};
    // The offset is added in the container's local space, so the container's scale and rotation
    // apply to it as well.
    const Engine::Vector3 local = space->InverseTransformPoint(from);
    return space->TransformPoint({local.x + offset.x, local.y + offset.y, local.z});
}

void FormationProvider::FlyIntoFormation(const FormationProvider* provider,
                                         const Engine::Transform* container,
                                         std::span<const Engine::WeakRef<Widgets::RewardItemWidget>> items,
                                         Engine::Vector3 from, float duration) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    const FormationData* formation =
        provider != nullptr ? provider->GetFormationDataByRewardCount(count - 1) : nullptr;
    const float scale = formation != nullptr ? formation->ItemScale() : 1.0f;
    for (int i = 0; i < count; ++i) {
        Widgets::RewardItemWidget* item = items[static_cast<size_t>(i)].Get();
        // A missing item is skipped but still counts, so the others keep their places and start
        // times.
        if (item == nullptr) continue;
        item->GetGameObject()->SetActive(true);
        const Engine::Vector2 offset = formation != nullptr ? formation->GetPosition(i) : Engine::Vector2{};
        // Four items start after 0, 0.25, 0.5 and 0.75 seconds; the last start always stays below
        // one second.
        item->PlayAnimation({}, from, RestingPoint(container, from, offset), scale, duration,
                            static_cast<float>(i) / static_cast<float>(count));
    }
}

}  // namespace UI::Data::Formation

#include "screens/formation/FormationProvider.h"

#include <fmt/format.h>

#include "core/logging/AppLog.h"
#include "core/utils/LoadSettingsAsset.h"
#include "engine/objects/Transform.h"

namespace UI::Data::Formation {

std::shared_ptr<const FormationProvider> FormationProvider::Load() {
    return GameSystem::RevovaZevuvi::Settings::LoadSettingsAsset<FormationProvider>(ResourcePath);
}

const FormationData* FormationProvider::GetFormationDataByRewardCount(int rewardCount) const {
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
    const Engine::Vector3 local = space->InverseTransformPoint(from);
    return space->TransformPoint({local.x + offset.x, local.y + offset.y, local.z});
}

}  // namespace UI::Data::Formation

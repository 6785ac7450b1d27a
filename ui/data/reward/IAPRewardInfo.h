#pragma once

#include <cstdint>

#include "core/data/EconomyEnums.h"
#include "engine/json/JsonObject.h"

namespace UI::Data::Reward {

// What one reward key grants: a consumable or non-consumable item kind (itemType is that enum's value;
// unused for a chest) and how it counts.
struct IAPRewardInfo {
    GameSystem::Enum::RewardType rewardType = GameSystem::Enum::RewardType::Consumable;
    int32_t itemType = 0;
    GameSystem::Enum::CountType countType = GameSystem::Enum::CountType::Amount;

    bool operator==(const IAPRewardInfo&) const = default;
};

ENGINE_JSON_OBJECT(IAPRewardInfo, (rewardType, "rewardType"), (itemType, "itemType"),
                   (countType, "countType"))

}  // namespace UI::Data::Reward

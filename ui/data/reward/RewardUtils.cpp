/*
 * Turns a store reward key and an amount into a reward object by looking the key up in a
 * configuration held in one static pointer. Initialize or SetRewardConfig must fill that pointer
 * first; while it is null, every lookup logs an error and gives null. A reset callback, registered
 * during static initialization, drops the pointer again.
 */
#include "ui/data/reward/RewardUtils.h"

#include <fmt/format.h>

#include <string>

#include "core/logging/AppLog.h"
#include "engine/core/Resettables.h"
#include "engine/resources/Resources.h"
#include "ui/data/reward/RewardConfig.h"

namespace UI::Data::Reward {

using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Data::RewardData::NonConsumableRewardData;
using GameSystem::Enum::RewardType;

const bool RewardUtils::registered_ =
    Engine::Resettables::Register("UI.Data.Reward.RewardUtils", [] { rewardConfig_.reset(); });

void RewardUtils::Initialize() {
    rewardConfig_ = Engine::Resources::Load<Reward::RewardConfig>(Path);
}

std::shared_ptr<GameSystem::Data::RewardData::RewardData> RewardUtils::GetRewardData(
    std::string_view rewardKey, int32_t amount) {
    if (!rewardConfig_) {
        ::Common::AppLog::Error("The reward config is not loaded", "GetRewardData");
        return nullptr;
    }
    const auto& map = rewardConfig_->rewardMapDictionary;
    // The map is searched with an owned string, so the view is copied for the lookup.
    const auto it = map.find(std::string(rewardKey));
    if (it == map.end()) {
        ::Common::AppLog::Error(fmt::format("Reward key {0} is not in the reward config", rewardKey),
                                "GetRewardData");
        return nullptr;
    }
    const IAPRewardInfo& info = it->second;
    switch (info.rewardType) {
        case RewardType::Consumable:
            return std::make_shared<ConsumableRewardData>(
                static_cast<GameSystem::Enum::ConsumableItemType>(info.itemType), amount, info.countType);
        case RewardType::NonConsumable:
            return std::make_shared<NonConsumableRewardData>(
                static_cast<GameSystem::Enum::NonConsumableItemType>(info.itemType), amount);
        // A chest key is present in the map, so it gives null without the error line that an
        // absent key causes.
        default:
            return nullptr;
    }
}

}  // namespace UI::Data::Reward

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/data/rewards/RewardData.h"

namespace UI::Data::Reward {

struct RewardConfig;

// Reaches the reward display configuration, which the reward manager loads when it first runs.
class RewardUtils {
public:
    static constexpr std::string_view Path = "RewardConfig";

    static const std::shared_ptr<Reward::RewardConfig>& RewardConfig() { return rewardConfig_; }
    static void SetRewardConfig(std::shared_ptr<Reward::RewardConfig> config) {
        rewardConfig_ = std::move(config);
    }
    // Loads the asset at Path (null, with an error line, when it cannot be read).
    static void Initialize();

    // What a store reward entry (key and amount) grants: a consumable reward of the key's item and count
    // type, or a non-consumable whose item id is the amount; null for a chest key, and for a key the map
    // lacks (with an error line).
    static std::shared_ptr<GameSystem::Data::RewardData::RewardData> GetRewardData(std::string_view rewardKey,
                                                                                   int32_t amount);

private:
    static inline std::shared_ptr<Reward::RewardConfig> rewardConfig_;
    static const bool registered_;
};

}  // namespace UI::Data::Reward

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/data/EconomyEnums.h"

namespace Game {

// --reward-popup LIST: consumable rewards, "gold:N", "hint:N" or "rocket:N", comma-separated.
struct RewardPopupOption {
    // Larger amounts are typing mistakes; this keeps every sum of them within the savings' counters.
    static constexpr int32_t kMaxAmount = 100000;
    // As many as the reward popup shows at once.
    static constexpr size_t kMaxRewards = 9;

    struct Reward {
        GameSystem::Enum::ConsumableItemType type = GameSystem::Enum::ConsumableItemType::Gold;
        int32_t amount = 0;
        bool operator==(const Reward&) const = default;
    };
    std::vector<Reward> rewards;

    // "gold:50,hint:2"; anything else raises std::invalid_argument naming what is wrong.
    static RewardPopupOption Parse(std::string_view text);

    bool operator==(const RewardPopupOption&) const = default;
};

}  // namespace Game

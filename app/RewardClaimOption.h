#pragma once

#include <cstdint>
#include <string_view>

#include "core/data/rewards/RevovaZevuviRewardType.h"

namespace Game {

// --claim-reward TYPE:N: a booster reward of `amount` hints or rockets, or of `amount` minutes of
// unlimited lives.
struct RewardClaimOption {
    // Larger amounts are typing mistakes; this keeps every sum of them within the savings' counters.
    static constexpr int32_t kMaxAmount = 100000;

    GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType type =
        GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType::None;
    int32_t amount = 0;

    // "hint:3", "rocket:3", "unlimited_live:30"; anything else raises std::invalid_argument naming what
    // is wrong.
    static RewardClaimOption Parse(std::string_view text);

    bool operator==(const RewardClaimOption&) const = default;
};

}  // namespace Game

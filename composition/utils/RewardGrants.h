#pragma once

#include <cstdint>
#include <optional>

#include "core/data/DiffReasons.h"
#include "core/data/EconomyEnums.h"
#include "core/data/rewards/RevovaZevuviRewardType.h"

namespace GameSystem::Common {

// Granting an avatar or a booster reward through the economy signals, for the screens and features that
// hand them out.
class RewardGrants {
public:
    // Grants the avatar when the profile record lists it as still locked; else nothing.
    static void UnlockAvatar(int32_t avatarId);
    // Grants a booster reward (hints, rockets, or unlimited-live minutes) and announces it; None grants
    // nothing. Never throws: a failure is logged.
    static void RewardAddConsumable(RevovaZevuvi::Reward::RevovaZevuviRewardType rewardType,
                                    Enum::DiffReasonAction diffReasonAction, int32_t amount);
    // The consumable a booster reward grants; empty for a reward that is no booster.
    static std::optional<Enum::ConsumableItemType> ConsumableItemOf(
        RevovaZevuvi::Reward::RevovaZevuviRewardType rewardType);
};

}  // namespace GameSystem::Common

#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/data/rewards/RevovaZevuviRewardType.h"
#include "engine/Forward.h"

namespace GameSystem::RevovaZevuvi::Reward {

// A booster reward to claim, with the picture that shows it; Amount is minutes for UnlimitedLive.
struct RevovaZevuviReward {
    RevovaZevuviReward(RevovaZevuviRewardType type, int32_t amount, std::shared_ptr<Engine::Sprite> sprite)
        : Type(type), Amount(amount), Sprite(std::move(sprite)) {}

    RevovaZevuviRewardType Type;
    int32_t Amount;
    std::shared_ptr<Engine::Sprite> Sprite;
};

}  // namespace GameSystem::RevovaZevuvi::Reward

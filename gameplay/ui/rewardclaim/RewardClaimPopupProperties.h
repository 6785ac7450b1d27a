#pragma once

#include <string_view>
#include <utility>

#include "engine/math/Vector2.h"
#include "features/progress/RevovaZevuviReward.h"
#include "ui/framework/properties/WindowProperties.h"

namespace GameSystem::RevovaZevuvi::UI {

// The reward to present and the world point its icon flies in from.
class RewardClaimPopupProperties : public Vantor::UIFramework::WindowProperties {
public:
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.UI.RewardClaimPopupProperties";

    // The template's values: no reward yet.
    RewardClaimPopupProperties() = default;
    RewardClaimPopupProperties(::GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward reward, Engine::Vector2 rewardImageStartPosition)
        : Reward(std::move(reward)), RewardImageStartPosition(rewardImageStartPosition) {}

    std::string_view FullTypeName() const override { return FullName; }

    ::GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward Reward{
        ::GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType::None, 0, nullptr};
    Engine::Vector2 RewardImageStartPosition;
};

}  // namespace GameSystem::RevovaZevuvi::UI

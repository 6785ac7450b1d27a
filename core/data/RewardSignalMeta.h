#pragma once

#include <memory>
#include <utility>

#include "core/data/rewards/RewardData.h"
#include "engine/math/Vector2.h"

namespace GameSystem::Data {

// A grant or spend on its way to a counter: the reward, the viewport point it flies from, and whether
// the counter skips the fly-in.
class RewardSignalMeta {
public:
    // The screen centre.
    static constexpr Engine::Vector2 DefaultPosition{0.5f, 0.5f};

    RewardSignalMeta(std::shared_ptr<::GameSystem::Data::RewardData::RewardData> rewardData,
                     Engine::Vector2 position, bool preventAnimation = false)
        : rewardData_(std::move(rewardData)), position_(position), preventAnimation_(preventAnimation) {}
    explicit RewardSignalMeta(std::shared_ptr<::GameSystem::Data::RewardData::RewardData> rewardData,
                              bool preventAnimation = false)
        : RewardSignalMeta(std::move(rewardData), DefaultPosition, preventAnimation) {}

    const std::shared_ptr<::GameSystem::Data::RewardData::RewardData>& RewardData() const {
        return rewardData_;
    }
    Engine::Vector2 Position() const { return position_; }
    bool PreventAnimation() const { return preventAnimation_; }
    // The reward when it is a consumable of that item type, else none.
    const ::GameSystem::Data::RewardData::ConsumableRewardData* ConsumableOf(
        Enum::ConsumableItemType type) const {
        const auto* reward =
            dynamic_cast<const ::GameSystem::Data::RewardData::ConsumableRewardData*>(rewardData_.get());
        return reward != nullptr && reward->ItemType() == type ? reward : nullptr;
    }

private:
    std::shared_ptr<::GameSystem::Data::RewardData::RewardData> rewardData_;
    Engine::Vector2 position_;
    bool preventAnimation_;
};

}  // namespace GameSystem::Data

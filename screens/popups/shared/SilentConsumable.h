#pragma once

#include <cstdint>
#include <memory>

#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"

namespace UI::Popups::Shared {

// The meta of a popup's grant or spend of an amount: the currency displays do not fly it in, the popup
// shows the purchase itself.
inline std::shared_ptr<GameSystem::Data::RewardSignalMeta> SilentConsumable(
    GameSystem::Enum::ConsumableItemType type, int32_t amount) {
    return std::make_shared<GameSystem::Data::RewardSignalMeta>(
        std::make_shared<GameSystem::Data::RewardData::ConsumableRewardData>(
            type, amount, GameSystem::Enum::CountType::Amount),
        /*preventAnimation*/ true);
}

}  // namespace UI::Popups::Shared

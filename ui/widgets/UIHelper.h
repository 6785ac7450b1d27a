#pragma once

#include "core/sprites/SpriteWithShadow.h"

namespace GameSystem::Data::RewardData {
class RewardData;
}  // namespace GameSystem::Data::RewardData

namespace UI::Common {

class UIHelper {
public:
    // The icon of a chest or consumable reward from the sprite databases. Any other reward, or none,
    // raises std::out_of_range naming "rewardData"; a database that is not loaded raises
    // std::logic_error.
    static ::Common::SpriteWithShadow GetSpriteWithShadow(
        const GameSystem::Data::RewardData::RewardData* rewardData);
};

}  // namespace UI::Common

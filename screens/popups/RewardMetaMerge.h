#pragma once

#include <memory>
#include <vector>

#include "core/data/RewardSignalMeta.h"

namespace UI::Popups {

// The rewards as one item per consumable type, in the order of each type's first reward: later rewards
// of a type add their amounts into the first one's record. The sums go into copies, so the sender's
// metas and records stay as they were. Rewards of any other kind stay one item each.
std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>> MergeByConsumableType(
    const std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>>& metas);

}  // namespace UI::Popups

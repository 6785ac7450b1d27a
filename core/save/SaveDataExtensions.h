#pragma once

#include "core/data/EconomyEnums.h"
#include "core/items/ConsumableItem.h"
#include "core/items/InfiniteConsumableItem.h"
#include "core/items/ProgressItem.h"

namespace GameSystem::SaveSystem {

// The global save record's item for an item type. A type without one raises std::out_of_range
// naming the parameter and the value.
struct SaveDataExtensions {
    // Gold, Health, Hint or Rocket.
    static Items::ConsumableItem& GetConsumableItem(Enum::ConsumableItemType consumableItemType);
    // UnlimitedLive or Health.
    static Items::InfiniteConsumableItem& GetInfiniteConsumableItem(Enum::ConsumableItemType consumableItemType);
    // Level or Star.
    static Items::ProgressItem& GetProgressItem(Enum::ProgressItemType progressItemType);
};

}  // namespace GameSystem::SaveSystem

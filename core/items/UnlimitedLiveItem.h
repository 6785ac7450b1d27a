#pragma once

#include "core/items/InfiniteConsumableItem.h"
#include "core/items/ItemOfType.h"

namespace GameSystem::Items {

// The unlimited-live booster: only its period matters (wrong taps cost no mistake meanwhile).
class UnlimitedLiveItem final : public ItemOfType<InfiniteConsumableItem, Enum::ConsumableItemType::UnlimitedLive> {
public:
    using ItemOfType::ItemOfType;
};

}  // namespace GameSystem::Items

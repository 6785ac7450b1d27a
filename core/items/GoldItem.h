#pragma once

#include "core/items/ConsumableItem.h"
#include "core/items/ItemOfType.h"

namespace GameSystem::Items {

// Coins.
class GoldItem final : public ItemOfType<ConsumableItem, Enum::ConsumableItemType::Gold> {
public:
    using ItemOfType::ItemOfType;
};

}  // namespace GameSystem::Items

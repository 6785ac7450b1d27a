#pragma once

#include "gameplay/items/ConsumableItem.h"
#include "gameplay/items/ItemOfType.h"

namespace GameSystem::Items {

// Coins.
class GoldItem final : public ItemOfType<ConsumableItem, Enum::ConsumableItemType::Gold> {
public:
    using ItemOfType::ItemOfType;
};

}  // namespace GameSystem::Items

#pragma once

#include "core/items/ConsumableItem.h"
#include "core/items/ItemOfType.h"

namespace GameSystem::Items {

// Rockets, the level-start booster.
class RocketItem final : public ItemOfType<ConsumableItem, Enum::ConsumableItemType::Rocket> {
public:
    using ItemOfType::ItemOfType;
};

}  // namespace GameSystem::Items

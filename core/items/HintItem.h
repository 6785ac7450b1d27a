#pragma once

#include "core/items/ConsumableItem.h"
#include "core/items/ItemOfType.h"

namespace GameSystem::Items {

// Hints.
class HintItem final : public ItemOfType<ConsumableItem, Enum::ConsumableItemType::Hint> {
public:
    using ItemOfType::ItemOfType;
};

}  // namespace GameSystem::Items

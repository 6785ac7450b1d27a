#pragma once

#include "core/items/ItemOfType.h"
#include "core/items/ProgressItem.h"

namespace GameSystem::Items {

// The player's level number, counted from 1.
class LevelItem final : public ItemOfType<ProgressItem, Enum::ProgressItemType::Level> {
public:
    using ItemOfType::ItemOfType;
};

}  // namespace GameSystem::Items

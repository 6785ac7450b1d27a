#pragma once

#include "gameplay/items/ProgressItem.h"
#include "gameplay/items/ItemOfType.h"

namespace GameSystem::Items {

// The player's level number, counted from 1.
class LevelItem final : public ItemOfType<ProgressItem, Enum::ProgressItemType::Level> {
public:
    using ItemOfType::ItemOfType;
};

}  // namespace GameSystem::Items

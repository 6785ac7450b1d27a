#pragma once

#include "core/items/ItemOfType.h"
#include "core/items/ProgressItem.h"

namespace GameSystem::Items {

// The player's level number, counted from 1.
class LevelItem final : public ItemOfType<ProgressItem, Enum::ProgressItemType::Level> {
public:
    using ItemOfType::ItemOfType;

    // Level 1: the tutorial's level, where mistakes are free and hints unlimited.
    bool IsFirstLevel() const { return Amount() == 1; }
};

}  // namespace GameSystem::Items

#pragma once

#include "gameplay/items/ProgressItem.h"
#include "gameplay/items/ItemOfType.h"

namespace GameSystem::Items {

// Stars.
class StarItem final : public ItemOfType<ProgressItem, Enum::ProgressItemType::Star> {
public:
    using ItemOfType::ItemOfType;
};

}  // namespace GameSystem::Items

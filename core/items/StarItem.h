#pragma once

#include "core/items/ItemOfType.h"
#include "core/items/ProgressItem.h"

namespace GameSystem::Items {

// Stars.
class StarItem final : public ItemOfType<ProgressItem, Enum::ProgressItemType::Star> {
public:
    using ItemOfType::ItemOfType;
};

}  // namespace GameSystem::Items

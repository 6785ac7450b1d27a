#pragma once

#include "core/analytics/DiffEventEnums.h"
#include "core/data/EconomyEnums.h"

namespace GameSystem::Items {

// The analytics id of an item type; a type without one raises std::out_of_range naming "itemType".
SDKBinding::Analytics::DiffItemId ToDiffItemId(Enum::ConsumableItemType itemType);
SDKBinding::Analytics::DiffItemId ToDiffItemId(Enum::ProgressItemType itemType);

}  // namespace GameSystem::Items

#pragma once

#include "core/items/DiffItemIds.h"
#include "core/items/Item.h"

namespace GameSystem::Items {

// An item of an item-type enum (consumable or progress types).
template <class T>
class ItemBase : public Item {
public:
    using ItemTypeEnum = T;

    virtual T ItemType() const = 0;
    SDKBinding::Analytics::DiffItemId DiffItemId() const override { return ToDiffItemId(ItemType()); }

protected:
    using Item::Item;
};

}  // namespace GameSystem::Items

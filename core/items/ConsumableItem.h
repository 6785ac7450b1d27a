#pragma once

#include <cstdint>
#include <memory>

#include "core/data/EconomyEnums.h"
#include "core/items/ItemBase.h"

namespace GameSystem::Items {

// An item that is spent: gold, hints, rockets, lives, the unlimited-live booster.
class ConsumableItem : public ItemBase<Enum::ConsumableItemType> {
public:
    SDKBinding::Analytics::DiffItemType DiffItemType() const override {
        return SDKBinding::Analytics::DiffItemType::Consumable;
    }

    // Whether at least `amount` is owned.
    virtual bool CanUse(int64_t amount) const;
    // Spends `amount` when owned and reports a spend above 0; false, and nothing changes, otherwise.
    // A negative amount is refused.
    virtual bool Use(int64_t amount, std::shared_ptr<Data::DiffInfo> diffInfo);

protected:
    using ItemBase::ItemBase;
};

}  // namespace GameSystem::Items

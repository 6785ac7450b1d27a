#pragma once

#include "core/data/EconomyEnums.h"
#include "core/items/ItemBase.h"

namespace GameSystem::Items {

// An item that only grows with the player's progress: the level number and the stars.
class ProgressItem : public ItemBase<Enum::ProgressItemType> {
public:
    SDKBinding::Analytics::DiffItemType DiffItemType() const override {
        return SDKBinding::Analytics::DiffItemType::Progress;
    }

protected:
    using ItemBase::ItemBase;
};

}  // namespace GameSystem::Items

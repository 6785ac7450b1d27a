#pragma once

#include <cstdint>
#include <string>

#include "core/data/rewards/RewardData.h"

namespace GameSystem::ChestSystem {

// One rolled slot of a chest: a consumable and its amount.
class ChestSlot : public Data::RewardData::ConsumableRewardData {
public:
    ChestSlot() = default;
    ChestSlot(Enum::ConsumableItemType itemType, int32_t amount, Enum::CountType countType)
        : ConsumableRewardData(itemType, amount, countType) {}

    friend bool operator==(const ChestSlot& a, const ChestSlot& b) {
        return a.RewardType() == b.RewardType() && a.ItemType() == b.ItemType() && a.Amount() == b.Amount() &&
               a.CountType() == b.CountType();
    }

    // "ChestSlot { rewardType = Consumable, itemType = Gold, amount = 50, countType = Amount }"
    std::string ToString() const;
};

// {"rewardType": 0, "amount": 50, "countType": 0, "itemType": 0}
void to_json(Engine::Json& json, const ChestSlot& slot);
void from_json(const Engine::Json& json, ChestSlot& slot);

}  // namespace GameSystem::ChestSystem

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/chests/ChestSlot.h"
#include "core/chests/ChestType.h"
#include "engine/json/Json.h"
#include "engine/json/JsonObject.h"

// A chest's contents, rolled or fixed, and why it was granted: value records.
namespace GameSystem::ChestSystem {

struct ChestRewardsData {
    std::vector<ChestSlot> slots;

    bool operator==(const ChestRewardsData&) const = default;
    // "ChestRewardsData { slots = [ChestSlot { ... }, ...] }"
    std::string ToString() const;
};

struct ChestData {
    ChestRewardsData chestRewardData;
    ChestType chestType = ChestType::Small;

    bool operator==(const ChestData&) const = default;
    std::string ToString() const;
};

class DiffedChestData {
public:
    DiffedChestData(ChestData chestData, std::shared_ptr<Data::DiffInfo> diffInfo);

    ChestData chestData;
    std::shared_ptr<Data::DiffInfo> diffInfo;

    // The contents equal and the two change records equal member by member.
    friend bool operator==(const DiffedChestData& a, const DiffedChestData& b);
    std::string ToString() const;
};

ENGINE_JSON_OBJECT(ChestRewardsData, (slots, "slots"))
ENGINE_JSON_OBJECT(ChestData, (chestRewardData, "chestRewardData"), (chestType, "chestType"))

}  // namespace GameSystem::ChestSystem

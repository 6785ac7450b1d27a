#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/chests/ChestSlot.h"
#include "core/chests/ChestType.h"
#include "engine/json/Json.h"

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

// {"slots": [slot, ...]}
void to_json(Engine::Json& json, const ChestRewardsData& rewards);
void from_json(const Engine::Json& json, ChestRewardsData& rewards);
// {"chestRewardData": {...}, "chestType": int}
void to_json(Engine::Json& json, const ChestData& data);
void from_json(const Engine::Json& json, ChestData& data);

}  // namespace GameSystem::ChestSystem

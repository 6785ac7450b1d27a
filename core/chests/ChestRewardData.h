/*
 * Defines a reward whose constructors fix the reward type to Chest and the count type to Amount,
 * leaving the chest type as its one field of its own. The two overrides carry that field in JSON,
 * and the free functions let the JSON library find the conversions by argument-dependent lookup.
 */
#pragma once

#include <cstdint>

#include "core/chests/ChestType.h"
#include "core/data/rewards/RewardData.h"

namespace GameSystem::ChestSystem {

// A reward that is a chest; "chestType" joins the shared reward JSON.
class ChestRewardData : public Data::RewardData::RewardData {
public:
    // Starts as 0 Small chests, a state for ReadJson to fill.
    ChestRewardData() : RewardData(Enum::RewardType::Chest, 0, Enum::CountType::Amount) {}
    ChestRewardData(ChestSystem::ChestType chestType, int32_t amount)
        : RewardData(Enum::RewardType::Chest, amount, Enum::CountType::Amount), chestType_(chestType) {}
    ChestRewardData(const ChestRewardData&) = default;
    ChestRewardData& operator=(const ChestRewardData&) = default;

    ChestSystem::ChestType ChestType() const { return chestType_; }

    void WriteJson(Engine::Json& json) const override;
    void ReadJson(const Engine::Json& json) override;

private:
    ChestSystem::ChestType chestType_ = ChestSystem::ChestType::Small;
};

void to_json(Engine::Json& json, const ChestRewardData& reward);
void from_json(const Engine::Json& json, ChestRewardData& reward);

}  // namespace GameSystem::ChestSystem

#pragma once

#include <string>
#include <vector>

#include "core/data/rewards/RewardRemoteData.h"
#include "core/queueabledefaults/AQueueableDefaults.h"
#include "engine/json/Json.h"

namespace GameSystem::ChestSystem {

// One slot of a recipe: the rows it picks one of, by weight.
struct ChestSlotConfig {
    std::vector<Data::RewardRemoteData::ConsumableRewardRemoteData> rewards;

    bool operator==(const ChestSlotConfig&) const = default;
    std::string ToString() const;
};

// A chest recipe: its slots in order.
struct ChestConfig : ::Common::QueueableDefaults::AQueueableDefaults {
    ChestConfig() = default;
    ChestConfig(std::string id, std::vector<ChestSlotConfig> slotRewards)
        : AQueueableDefaults(std::move(id)), slotRewards(std::move(slotRewards)) {}

    std::vector<ChestSlotConfig> slotRewards;

    bool operator==(const ChestConfig&) const = default;
    std::string ToString() const;
};

// {"rewards": [{"rewardType", "itemType", "min", "max", "countType", "weight"}, ...]}
void to_json(Engine::Json& json, const ChestSlotConfig& slot);
void from_json(const Engine::Json& json, ChestSlotConfig& slot);
// {"id": text, "slotRewards": [slot, ...]}
void to_json(Engine::Json& json, const ChestConfig& config);
void from_json(const Engine::Json& json, ChestConfig& config);

}  // namespace GameSystem::ChestSystem

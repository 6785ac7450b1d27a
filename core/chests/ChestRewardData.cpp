/*
 * Adds the chest type to the JSON that the reward base class writes and reads, with the base part
 * handled first in both directions.
 */
#include "core/chests/ChestRewardData.h"

#include "engine/json/JsonObject.h"

namespace GameSystem::ChestSystem {

void ChestRewardData::WriteJson(Engine::Json& json) const {
    RewardData::WriteJson(json);
    json["chestType"] = chestType_;
}

void ChestRewardData::ReadJson(const Engine::Json& json) {
    RewardData::ReadJson(json);
    Engine::JsonObject::Read(json, "chestType", chestType_);
}

// Goes through the shared reward writer, whereas from_json calls the virtual ReadJson itself.
void to_json(Engine::Json& json, const ChestRewardData& reward) {
    json = Data::RewardData::WriteRewardData(reward);
}
void from_json(const Engine::Json& json, ChestRewardData& reward) {
    reward.ReadJson(json);
}

}  // namespace GameSystem::ChestSystem

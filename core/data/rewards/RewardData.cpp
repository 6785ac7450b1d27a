/*
 * Turns rewards into JSON and back without losing their class. Writing goes through the virtual
 * WriteJson, where a subclass calls the base first and then adds its own fields. Reading a shared
 * reward first looks at "rewardType" to create the right object, then lets that object's ReadJson
 * fill itself from the same JSON.
 */
#include "core/data/rewards/RewardData.h"

#include "core/chests/ChestRewardData.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonObject.h"
#include "engine/json/JsonRead.h"
#include "engine/numbers/CheckedMath.h"

namespace GameSystem::Data::RewardData {

using Engine::JsonObject::Read;

void RewardData::AddAmount(int32_t count) {
    // Widened to 64 bits before adding, so the sum cannot overflow ahead of the clamp: 2147483647
    // plus 1 stays 2147483647.
    amount_ = Engine::Numbers::SaturatingToInt32(static_cast<int64_t>(amount_) + count);
}

void RewardData::WriteJson(Engine::Json& json) const {
    json["rewardType"] = rewardType_;
    json["amount"] = amount_;
    json["countType"] = countType_;
}

void RewardData::ReadJson(const Engine::Json& json) {
    Read(json, "rewardType", rewardType_);
    Read(json, "amount", amount_);
    Read(json, "countType", countType_);
}

void ConsumableRewardData::WriteJson(Engine::Json& json) const {
    // The base call writes "rewardType"; without it ReadRewardData could not tell the subclass and
    // would return a plain RewardData.
    RewardData::WriteJson(json);
    json["itemType"] = itemType_;
}

void ConsumableRewardData::ReadJson(const Engine::Json& json) {
    RewardData::ReadJson(json);
    Read(json, "itemType", itemType_);
}

void NonConsumableRewardData::WriteJson(Engine::Json& json) const {
    RewardData::WriteJson(json);
    // The same key holds a different enum in each subclass: 0 is Frame here but Gold in a
    // consumable, so "itemType" means nothing without "rewardType".
    json["itemType"] = itemType_;
    json["itemID"] = itemID_;
}

void NonConsumableRewardData::ReadJson(const Engine::Json& json) {
    RewardData::ReadJson(json);
    Read(json, "itemType", itemType_);
    Read(json, "itemID", itemID_);
}

std::shared_ptr<RewardData> ReadRewardData(const Engine::Json& json) {
    // JSON null raises here too; the shared_ptr serializer turns null into an empty pointer before
    // it gets this far.
    if (!json.is_object()) throw std::invalid_argument("A reward must be a JSON object, not " + Engine::JsonExcerpt(json));
    std::shared_ptr<RewardData> reward;
    const auto type = json.find("rewardType");
    // A missing key gives an empty optional, which equals none of the kinds below and so ends in
    // the plain RewardData branch.
    const auto kind =
        type == json.end() ? std::nullopt : std::optional(Engine::FromJsonValue<Enum::RewardType>(*type));
    if (kind == Enum::RewardType::Consumable)
        reward = std::make_shared<ConsumableRewardData>();
    else if (kind == Enum::RewardType::Chest)
        reward = std::make_shared<ChestSystem::ChestRewardData>();
    else if (kind == Enum::RewardType::NonConsumable)
        reward = std::make_shared<NonConsumableRewardData>();
    else
        reward = std::make_shared<RewardData>();
    // Reads "rewardType" a second time, now into the object. A plain RewardData picks up only the
    // three base fields, so any others are gone when it is written again.
    reward->ReadJson(json);
    return reward;
}

Engine::Json WriteRewardData(const RewardData& reward) {
    // Starts from an empty object, which WriteJson then fills for the reward's actual class.
    Engine::Json json = Engine::Json::object();
    reward.WriteJson(json);
    return json;
}

void to_json(Engine::Json& json, const ConsumableRewardData& reward) {
    json = WriteRewardData(reward);
}
// Fills an existing object, so fields absent from the JSON keep what the reward already held.
void from_json(const Engine::Json& json, ConsumableRewardData& reward) {
    reward.ReadJson(json);
}
void to_json(Engine::Json& json, const NonConsumableRewardData& reward) {
    json = WriteRewardData(reward);
}
void from_json(const Engine::Json& json, NonConsumableRewardData& reward) {
    reward.ReadJson(json);
}

}  // namespace GameSystem::Data::RewardData

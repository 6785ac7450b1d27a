/*
 * Gives the chest records their text form, JSON conversion and change-record comparison.
 * ChestData's conversions nest those of ChestRewardsData, so the slots pass through both levels;
 * DiffedChestData has text and equality here but no JSON.
 */
#include "core/chests/ChestData.h"

#include <utility>

#include "core/data/DiffInfoRecord.h"
#include "core/logging/RecordText.h"
#include "engine/json/JsonObject.h"

namespace GameSystem::ChestSystem {

using Engine::JsonObject::Read;

std::string ChestRewardsData::ToString() const {
    return ::Common::RecordText("ChestRewardsData").Add("slots", ::Common::RecordText::List(slots)).Text();
}

std::string ChestData::ToString() const {
    return ::Common::RecordText("ChestData")
        .Add("chestRewardData", chestRewardData)
        .Add("chestType", chestType)
        .Text();
}

// Inside the initializers the names mean the parameters, which are moved into the members of the
// same name.
DiffedChestData::DiffedChestData(ChestData chestData, std::shared_ptr<Data::DiffInfo> diffInfo)
    : chestData(std::move(chestData)), diffInfo(std::move(diffInfo)) {}

bool operator==(const DiffedChestData& a, const DiffedChestData& b) {
    // The change records go through SameDiffInfo because comparing the shared pointers would test
    // identity, not content.
    return a.chestData == b.chestData && Data::SameDiffInfo(a.diffInfo, b.diffInfo);
}

std::string DiffedChestData::ToString() const {
    return ::Common::RecordText("DiffedChestData")
        .Add("chestData", chestData)
        .Add("diffInfo", Data::DiffInfoText(diffInfo))
        .Text();
}

void to_json(Engine::Json& json, const ChestRewardsData& rewards) {
    json = Engine::Json::object();
    json["slots"] = rewards.slots;
}

void from_json(const Engine::Json& json, ChestRewardsData& rewards) {
    Engine::JsonObject::RequireObject(json);
    // Filling a fresh record and moving it in last leaves the caller's value untouched if a read
    // throws, and keeps its old slots from mixing with the new ones.
    ChestRewardsData read;
    Read(json, "slots", read.slots);
    rewards = std::move(read);
}

void to_json(Engine::Json& json, const ChestData& data) {
    json = Engine::Json::object();
    json["chestRewardData"] = data.chestRewardData;
    json["chestType"] = data.chestType;
}

void from_json(const Engine::Json& json, ChestData& data) {
    Engine::JsonObject::RequireObject(json);
    ChestData read;
    Read(json, "chestRewardData", read.chestRewardData);
    Read(json, "chestType", read.chestType);
    data = std::move(read);
}

}  // namespace GameSystem::ChestSystem

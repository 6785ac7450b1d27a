/*
 * Converts chest recipes to and from JSON and prints them for logs. Writing or reading a
 * ChestConfig passes its slot list on to the ChestSlotConfig overloads, so each level handles its
 * own keys. The writers start from a fresh object, and the readers require an object before they
 * look up a key.
 */
#include "economy/chests/ChestConfig.h"

#include <utility>

#include "core/logging/RecordText.h"
#include "engine/json/JsonObject.h"

namespace GameSystem::ChestSystem {

using ::Common::RecordText;
using Engine::JsonObject::Read;

std::string ChestSlotConfig::ToString() const {
    return RecordText("ChestSlotConfig").Add("rewards", RecordText::List(rewards)).Text();
}

std::string ChestConfig::ToString() const {
    return RecordText("ChestConfig").Add("id", id).Add("slotRewards", RecordText::List(slotRewards)).Text();
}

void to_json(Engine::Json& json, const ChestSlotConfig& slot) {
    // Starting from an explicit array makes a slot without rows come out as [] and not as null.
    Engine::Json rows = Engine::Json::array();
    for (const auto& reward : slot.rewards)
        rows.push_back({{"rewardType", reward.RewardType()},
                        {"itemType", reward.ItemType()},
                        {"min", reward.Min()},
                        {"max", reward.Max()},
                        {"countType", reward.CountType()},
                        {"weight", reward.Weight()}});
    json = Engine::Json::object();
    json["rewards"] = std::move(rows);
}

void from_json(const Engine::Json& json, ChestSlotConfig& slot) {
    Engine::JsonObject::RequireObject(json);
    // Fields are read into a local and moved over at the end, so a read that throws leaves the
    // caller's slot as it was.
    ChestSlotConfig read;
    Read(json, "rewards", read.rewards);
    slot = std::move(read);
}

void to_json(Engine::Json& json, const ChestConfig& config) {
    json = Engine::Json::object();
    json["id"] = config.id;
    json["slotRewards"] = config.slotRewards;
}

void from_json(const Engine::Json& json, ChestConfig& config) {
    Engine::JsonObject::RequireObject(json);
    ChestConfig read;
    Read(json, "id", read.id);
    Read(json, "slotRewards", read.slotRewards);
    config = std::move(read);
}

}  // namespace GameSystem::ChestSystem

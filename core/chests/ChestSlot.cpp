/*
 * Turns a chest slot into log text and to and from JSON, refusing on reading any reward that is
 * not a consumable.
 */
#include "core/chests/ChestSlot.h"

#include "core/logging/RecordText.h"
#include "engine/json/JsonObject.h"

namespace GameSystem::ChestSystem {

std::string ChestSlot::ToString() const {
    return ::Common::RecordText("ChestSlot")
        .Add("rewardType", RewardType())
        .Add("itemType", ItemType())
        .Add("amount", Amount())
        .Add("countType", CountType())
        .Text();
}

void to_json(Engine::Json& json, const ChestSlot& slot) {
    json = Data::RewardData::WriteRewardData(slot);
}

void from_json(const Engine::Json& json, ChestSlot& slot) {
    Engine::JsonObject::RequireObject(json);
    // The JSON is read into a local slot and assigned only after the type check, so a throw leaves
    // the caller's slot unchanged.
    ChestSlot read;
    read.ReadJson(json);
    if (read.RewardType() != Enum::RewardType::Consumable)
        throw std::invalid_argument("A chest slot must be a consumable reward, not " +
                                    Engine::JsonExcerpt(json));
    slot = read;
}

}  // namespace GameSystem::ChestSystem

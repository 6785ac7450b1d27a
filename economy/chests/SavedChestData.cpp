/*
 * Compares saved chests and carries them to and from JSON. Each concrete record writes one member
 * of its own beside the shared type and change record, and the name of that member is what tells
 * the kinds apart in the save. ReadSavedChest picks the record by it, and from_json fills the
 * record in. Renaming "chestIndex" or "chestData" on one side alone would make existing saves
 * unreadable.
 */
#include "economy/chests/SavedChestData.h"

#include <stdexcept>
#include <typeinfo>

#include "core/data/DiffInfoRecord.h"
#include "core/logging/RecordText.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonObject.h"
#include "engine/json/JsonPolymorphic.h"

namespace GameSystem::ChestSystem {

using ::Common::RecordText;
using Engine::JsonObject::Read;

bool ASavedChestData::Equals(const ASavedChestData& other) const {
    // The overrides rely on this type check: they call here first and cast `other` only when it
    // has passed.
    return typeid(*this) == typeid(other) && chestType == other.chestType &&
           Data::SameDiffInfo(diffInfo, other.diffInfo);
}

void ASavedChestData::WriteBaseMembers(Engine::Json& json) const {
    json["chestType"] = chestType;
    // A chest without a change record is written with a JSON null, which ReadBaseMembers turns
    // back into an empty pointer.
    json["diffInfo"] = diffInfo ? Data::WriteDiffInfo(*diffInfo) : Engine::Json();
}

void ASavedChestData::ReadBaseMembers(const Engine::Json& json) {
    Read(json, "chestType", chestType);
    const Engine::Json* diff = Engine::JsonObject::Find(json, "diffInfo");
    // A missing member and a null one both mean that there is no change record, so neither is an
    // error.
    if (diff == nullptr || diff->is_null())
        diffInfo.reset();
    else
        diffInfo = std::make_shared<Data::DiffInfo>(Data::ReadDiffInfo(*diff));
}

std::string IndexedSavedChestData::ToString() const {
    return RecordText("IndexedSavedChestData")
        .Add("chestType", chestType)
        .Add("diffInfo", Data::DiffInfoText(diffInfo))
        .Add("chestIndex", chestIndex)
        .Text();
}

Engine::Json IndexedSavedChestData::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["chestIndex"] = chestIndex;
    WriteBaseMembers(json);
    return json;
}

bool IndexedSavedChestData::Equals(const ASavedChestData& other) const {
    // The order matters: && stops at a different record kind, before the static_cast would treat
    // it as an indexed chest.
    return ASavedChestData::Equals(other) &&
           chestIndex == static_cast<const IndexedSavedChestData&>(other).chestIndex;
}

void from_json(const Engine::Json& json, IndexedSavedChestData& chest) {
    Engine::JsonObject::RequireObject(json);
    // Filled in a local first, so that a member that raises halfway leaves the caller's chest as
    // it was.
    IndexedSavedChestData read;
    Read(json, "chestIndex", read.chestIndex);
    read.ReadBaseMembers(json);
    chest = std::move(read);
}

std::string PredefinedSavedChestData::ToString() const {
    return RecordText("PredefinedSavedChestData")
        .Add("chestType", chestType)
        .Add("diffInfo", Data::DiffInfoText(diffInfo))
        .Add("chestData", chestData)
        .Text();
}

Engine::Json PredefinedSavedChestData::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["chestData"] = chestData;
    WriteBaseMembers(json);
    return json;
}

bool PredefinedSavedChestData::Equals(const ASavedChestData& other) const {
    return ASavedChestData::Equals(other) &&
           chestData == static_cast<const PredefinedSavedChestData&>(other).chestData;
}

void from_json(const Engine::Json& json, PredefinedSavedChestData& chest) {
    Engine::JsonObject::RequireObject(json);
    PredefinedSavedChestData read;
    Read(json, "chestData", read.chestData);
    // The constructor takes chestType from the contents, but here it is read from its own member,
    // so the two saved types have to agree.
    read.ReadBaseMembers(json);
    chest = std::move(read);
}

std::shared_ptr<ASavedChestData> ReadSavedChest(const Engine::Json& json) {
    using Saved = Engine::Polymorphic<ASavedChestData>;
    // An element such as {"chestIndex": 1, ...} becomes an indexed chest; one with neither member
    // reaches the last function, which raises with an excerpt of it.
    std::shared_ptr<ASavedChestData> chest =
        Saved::ByPresence(json,
                          {{"chestIndex", Saved::As<IndexedSavedChestData>()},
                           {"chestData", Saved::As<PredefinedSavedChestData>()}},
                          [](const Engine::Json& other) -> std::shared_ptr<ASavedChestData> {
                              throw std::invalid_argument("Neither an indexed nor a predefined chest: " +
                                                          Engine::JsonExcerpt(other));
                          });
    // Raising here keeps null pointers out of the saved list, whose entries are used unchecked;
    // LoadSavedChests catches it and sets that one element aside.
    if (!chest) throw std::invalid_argument("A saved chest cannot be null");
    return chest;
}

}  // namespace GameSystem::ChestSystem

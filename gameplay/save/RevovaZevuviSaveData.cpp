/*
 * Holds the game's saved progress in static members and writes changes to the store as they are
 * made. A method first changes the member in memory and then names it to SaveManager; naming it
 * earlier would write the old value. Records are held by shared pointer, and one item's record may
 * sit in SelectableItems, SelectedItems and PreviousItems at once, so a change through one list
 * shows in the others. SelectedItemsJson restores that sharing between the first two on loading.
 */
#include "gameplay/save/RevovaZevuviSaveData.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonRead.h"
#include "gameplay/level/sequential/SequentialLevelSaveData.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::RevovaZevuvi::SaveSystem {

using CollectionSystem::CollectionSaveData;
using TutorialSystem::Adaptive::AdaptiveTutorialSaveData;
using TutorialSystem::Adaptive::AdaptiveTutorialType;
namespace Store = Kelmwick::DaduzidozURE::Core::SaveSystem;

namespace {

// One synchronous write of the named members: members written by one call reach the file together.
void SaveAtOnce(std::initializer_list<std::string> memberNames) {
    Store::SaveManager::SaveField<RevovaZevuviSaveData>(false, memberNames);
}

// Returns an iterator into the caller's list, or its end when the id is absent, so the list must
// outlive the result. The first match wins, and entries must not be null.
template <class List>
auto FindId(const List& records, std::string_view id) {
    return std::find_if(records.begin(), records.end(),
                        [id](const auto& record) { return record->id == id; });
}

template <class List>
bool HoldsId(const List& records, std::string_view id) {
    return FindId(records, id) != records.end();
}

template <class List>
void RemoveId(List& records, std::string_view id) {
    std::erase_if(records, [id](const auto& record) { return record->id == id; });
}

}  // namespace

void RevovaZevuviSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Store::SaveDefinitionClassAttribute{});
}

// ---- stored forms ----

Engine::Json RevovaZevuviSaveData::SelectedItemsJson::ToJson(const SelectableItemList& records) {
    return SavedRecordListJson<SelectableItemSaveData>::ToJson(records);
}

// Reading the JSON makes new records, so an item stored in both lists would come back as two
// separate objects. A record whose id is in SelectableItems is therefore replaced by that list's
// own pointer, and later changes reach both lists again. An id without a match keeps the record
// just read.
RevovaZevuviSaveData::SelectableItemList RevovaZevuviSaveData::SelectedItemsJson::FromJson(
    const Engine::Json& json) {
    SelectableItemList records = SavedRecordListJson<SelectableItemSaveData>::FromJson(json);
    const SelectableItemList& touched = SelectableItems.Get();
    for (auto& record : records)
        if (const auto same = FindId(touched, record->id); same != touched.end()) record = *same;
    return records;
}

Engine::Json RevovaZevuviSaveData::TargetFlagsJson::ToJson(const TargetFlags& flags) {
    Engine::Json json = Engine::Json::object();
    // Keys are the enum's names, not its numbers, so a stored name has to remain a member of
    // ObjectType to be read back.
    for (const auto& [type, founded] : flags) json[Engine::ToString(type)] = founded;
    return json;
}

RevovaZevuviSaveData::TargetFlags RevovaZevuviSaveData::TargetFlagsJson::FromJson(const Engine::Json& json) {
    if (!json.is_object())
        throw std::invalid_argument("The introduced target types are a JSON object, not " +
                                    Engine::JsonExcerpt(json));
    // The flags are built in a local map, so a bad key or value throws without leaving a half-read
    // result.
    TargetFlags flags;
    for (const auto& [key, value] : json.items()) {
        const auto type = Engine::TryParseEnum<ObjectType>(key);
        if (!type) throw std::invalid_argument("\"" + key + "\" is no ObjectType");
        flags.insert_or_assign(*type, Engine::FromJsonValue<bool>(value));
    }
    return flags;
}

// ---- countdown ----

void RevovaZevuviSaveData::SetCurrentRemainingTime(float value) {
    _currentRemainingTime = value;
    // Every frame of a running countdown: the name list is made once.
    static const std::vector<std::string> kMember = {"_currentRemainingTime"};
    Store::SaveManager::SaveField<RevovaZevuviSaveData>(false, kMember);
}

void RevovaZevuviSaveData::SetCurrentMistakeCount(int32_t value) {
    CurrentMistakeCount = value;
    Store::SaveManager::SaveField<RevovaZevuviSaveData>(false, {"CurrentMistakeCount"});
}

void RevovaZevuviSaveData::SetCurrentLevelSessionId(std::string value) {
    CurrentLevelSessionId = std::move(value);
    Store::SaveManager::SaveField<RevovaZevuviSaveData>(false, {"CurrentLevelSessionId"});
}

// ---- hidden objects ----

void RevovaZevuviSaveData::SaveSelectableItem(const std::string& id, bool isSelected, bool isHinted) {
    std::shared_ptr<SelectableItemSaveData> record = GetSelectableItem(id);
    if (record) {
        // Changed in place, so SelectedItems and PreviousItems see the new flags too when they
        // hold this record.
        record->isSelected = isSelected;
        record->isHinted = isHinted;
    } else {
        record =
            std::make_shared<SelectableItemSaveData>(SelectableItemSaveData{id, isSelected, isHinted, 0});
        SelectableItems.Ref().push_back(record);
    }
    record->levelTime = LevelSystem::Sequential::SequentialLevelSaveData::LevelTime;

    // An id enters SelectedItems once, on its first save as selected. Saving it again, or as not
    // selected, neither adds nor removes it there.
    const bool firstFound = isSelected && !HoldsId(SelectedItems.Get(), id);
    if (!firstFound) {
        // SelectedItems may share the changed record, but its stored copy is left as it was; on
        // loading, SelectedItemsJson prefers the record from SelectableItems, so the newer values
        // win.
        SaveAtOnce({"SelectableItems"});
        return;
    }
    SelectedItems.Ref().push_back(record);
    // Both lists go out in one write, so the file does not show the item selected in one and
    // missing from the other.
    SaveAtOnce({"SelectableItems", "SelectedItems"});
}

// Gives the live record, or null for an unknown id. Changes made through it stay in memory until a
// save names the list.
std::shared_ptr<SelectableItemSaveData> RevovaZevuviSaveData::GetSelectableItem(std::string_view id) {
    const auto& records = SelectableItems.Get();
    const auto found = FindId(records, id);
    return found == records.end() ? nullptr : *found;
}

int32_t RevovaZevuviSaveData::GetSelectedItemCount() {
    return static_cast<int32_t>(SelectedItems->size());
}

// PreviousItems is not touched, so the item can still be there. The text behind id is read again
// for the second list and must outlive the first removal.
void RevovaZevuviSaveData::RemoveSelectableItem(std::string_view id) {
    RemoveId(SelectableItems.Ref(), id);
    SaveAtOnce({"SelectableItems"});
    RemoveId(SelectedItems.Ref(), id);
    SaveAtOnce({"SelectedItems"});
}

void RevovaZevuviSaveData::FillPreviousItems() {
    PreviousItems = SelectedItems.Get();
    SaveAtOnce({"PreviousItems"});
}

// PreviousItems has to be filled before the lists are emptied, or it would be saved empty. A
// second call with nothing selected in between does empty it, since it copies an empty
// SelectedItems.
void RevovaZevuviSaveData::ClearSelectableItems() {
    FillPreviousItems();
    SelectableItems.Ref().clear();
    SaveAtOnce({"SelectableItems"});
    SelectedItems.Ref().clear();
    SaveAtOnce({"SelectedItems"});
}

// ---- collections ----

std::shared_ptr<CollectionSaveData> RevovaZevuviSaveData::SaveCollection(const std::string& id,
                                                                         bool isUnlocked, bool isCollected,
                                                                         int32_t collectedCount) {
    // A known record is overwritten as a whole but stays the same object, so pointers returned
    // earlier show the new values.
    std::shared_ptr<CollectionSaveData> record = GetCollection(id);
    if (record) {
        *record = CollectionSaveData{id, isUnlocked, isCollected, collectedCount};
    } else {
        record = std::make_shared<CollectionSaveData>(
            CollectionSaveData{id, isUnlocked, isCollected, collectedCount});
        Collections.Ref().push_back(record);
    }
    SaveAtOnce({"Collections"});
    return record;
}

std::shared_ptr<CollectionSaveData> RevovaZevuviSaveData::GetCollection(std::string_view id) {
    const auto& records = Collections.Get();
    const auto found = FindId(records, id);
    return found == records.end() ? nullptr : *found;
}

void RevovaZevuviSaveData::RemoveCollection(std::string_view id) {
    RemoveId(Collections.Ref(), id);
    SaveAtOnce({"Collections"});
}

void RevovaZevuviSaveData::ClearCollections() {
    Collections.Ref().clear();
    SaveAtOnce({"Collections"});
}

// ---- adaptive tutorials ----

namespace {

std::shared_ptr<AdaptiveTutorialSaveData> FindTutorial(AdaptiveTutorialType type) {
    const auto& records = RevovaZevuviSaveData::AdaptiveTutorials.Get();
    const auto found = std::find_if(records.begin(), records.end(),
                                    [type](const auto& record) { return record->type == type; });
    return found == records.end() ? nullptr : *found;
}

}  // namespace

void RevovaZevuviSaveData::SaveAdaptiveTutorial(AdaptiveTutorialType type, bool isShown) {
    if (const auto record = FindTutorial(type))
        record->isShown = isShown;
    else
        AdaptiveTutorials.Ref().push_back(
            std::make_shared<AdaptiveTutorialSaveData>(AdaptiveTutorialSaveData{type, isShown}));
    SaveAtOnce({"AdaptiveTutorials"});
}

// A tutorial without a record counts as not shown; the null test comes first so that the record is
// read only if it exists.
bool RevovaZevuviSaveData::IsAdaptiveTutorialShown(AdaptiveTutorialType type) {
    const auto record = FindTutorial(type);
    return record && record->isShown;
}

void RevovaZevuviSaveData::ClearAdaptiveTutorials() {
    AdaptiveTutorials.Ref().clear();
    SaveAtOnce({"AdaptiveTutorials"});
}

// ---- target types ----

bool RevovaZevuviSaveData::IsTargetFounded(ObjectType targetType) {
    const TargetFlags& flags = FoundedTargets.Get();
    const auto found = flags.find(targetType);
    return found != flags.end() && found->second;
}

// A type saved as false stays in the map, yet IsTargetFounded answers the same for it as for one
// never saved.
void RevovaZevuviSaveData::SaveTarget(ObjectType targetType, bool founded) {
    FoundedTargets.Ref().insert_or_assign(targetType, founded);
    SaveAtOnce({"FoundedTargets"});
}

void RevovaZevuviSaveData::ClearTargets() {
    FoundedTargets.Ref().clear();
    SaveAtOnce({"FoundedTargets"});
}

}  // namespace GameSystem::RevovaZevuvi::SaveSystem

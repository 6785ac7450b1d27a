/*
 * Keeps the list of unopened chests and its saved JSON text in step. Loading parses the text into
 * the list through ReadSavedChest and sets aside what cannot be read; after that a change edits
 * the list first and then writes the whole list back. Since the list is the source of that write,
 * LoadSavedChests has to run before the first add, which would otherwise replace the saved text
 * with a list lacking the earlier chests.
 */
#include "economy/chests/ChestSaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/logging/AppLog.h"
#include "engine/core/Resettables.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonParse.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace GameSystem::ChestSystem {

using ::Common::AppLog;

ChestSaveData::SavedChestList ChestSaveData::savedChests_;
// The fields reset with the class; the list read from them goes with them.
const bool ChestSaveData::registered_ = Engine::Resettables::Register(
    "GameSystem.ChestSystem.ChestSaveData.SavedChests", [] { savedChests_.clear(); });

void ChestSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
}

void ChestSaveData::LoadSavedChests() {
    SavedChestList chests;
    const std::string& text = savedChestJson.Get();
    const std::optional<Engine::Json> json = Engine::TryParseJson(text, [&text](const std::string& line) {
        AppLog::Error(line + "\nThe saved chests' text is kept aside", "LoadSavedChests");
        KeepUnreadable(text);
    });
    if (json && !json->is_array()) {
        AppLog::Error("The saved chests are no JSON array and are kept aside: " + Engine::JsonExcerpt(*json),
                      "LoadSavedChests");
        KeepUnreadable(text);
    } else if (json) {
        // Each element has its own try, so of three elements with a bad second one, two reach the
        // list and one text is set aside.
        for (const Engine::Json& element : *json) {
            try {
                chests.push_back(ReadSavedChest(element));
            } catch (const std::exception& e) {
                AppLog::Error(fmt::format("A saved chest could not be read and is kept aside: {0}\n{1}",
                                          Engine::JsonExcerpt(element), e.what()),
                              "LoadSavedChests");
                KeepUnreadable(Engine::ToJsonText(element));
            }
        }
    }
    // Runs even when nothing could be read, and rewrites savedChestJson from the chests that were.
    // Whatever was left out must be set aside before this, and `text`, which refers to the field,
    // must not be used after it.
    SetSavedChests(std::move(chests));
}

void ChestSaveData::KeepUnreadable(const std::string& text) {
    Engine::Json kept = Engine::Json::array();
    const std::string& before = unreadableSavedChestJson.Get();
    // Appends to what earlier loads set aside: ["a"] plus b becomes ["a","b"]. Earlier text that
    // is not an array of strings is not dropped but becomes the first entry, so x plus b becomes
    // ["x","b"].
    if (!before.empty()) {
        const auto parsed = Engine::ParseJson(before, false);
        if (parsed.is_array() &&
            std::all_of(parsed.begin(), parsed.end(), [](const auto& e) { return e.is_string(); }))
            kept = parsed;
        else
            kept.push_back(before);
    }
    kept.push_back(text);
    unreadableSavedChestJson = Engine::ToJsonText(kept);
    HandleValueChange();
}

void ChestSaveData::SetSavedChests(SavedChestList chests) {
    savedChests_ = std::move(chests);
    WriteSavedChests();
}

// The chest must not be null, as the rewrite calls ToJson on every entry.
void ChestSaveData::AddSavedChest(std::shared_ptr<ASavedChestData> chest) {
    savedChests_.push_back(std::move(chest));
    WriteSavedChests();
}

bool ChestSaveData::RemoveSavedChest(const ASavedChestData* chest) {
    // Equal chests are separate grants, so only the entry with this address goes. A load builds
    // new objects, so the pointer has to come from the current list.
    const auto found = std::find_if(savedChests_.begin(), savedChests_.end(),
                                    [chest](const auto& saved) { return saved.get() == chest; });
    if (found == savedChests_.end()) return false;
    // This may release the last reference to the chest; a caller that still needs it must hold its
    // own shared_ptr.
    savedChests_.erase(found);
    WriteSavedChests();
    return true;
}

void ChestSaveData::WriteSavedChests() {
    Engine::Json json = Engine::Json::array();
    for (const auto& chest : savedChests_) json.push_back(chest->ToJson());
    savedChestJson = Engine::ToJsonText(json);
    HandleValueChange();
}

void ChestSaveData::SetSmallChestIndex(int32_t value) {
    smallChestIndex = value;
    HandleValueChange();
}

void ChestSaveData::SetMediumChestIndex(int32_t value) {
    mediumChestIndex = value;
    HandleValueChange();
}

void ChestSaveData::SetLargeChestIndex(int32_t value) {
    largeChestIndex = value;
    HandleValueChange();
}

void ChestSaveData::SetLevelChestIndex(int32_t value) {
    levelChestIndex = value;
    HandleValueChange();
}

void ChestSaveData::SetStarChestIndex(int32_t value) {
    starChestIndex = value;
    HandleValueChange();
}

}  // namespace GameSystem::ChestSystem

/*
 * Renders the saved-chest state held by ChestSaveData as plain text for the interface dump.
 * Register hands Section to the dump as a callback, and Section reads ChestSaveData when it is
 * called, so the text shows the state of that moment.
 */
#include "economy/chests/SavedChestsDump.h"

#include <fmt/format.h>

#include "economy/chests/ChestSaveData.h"
#include "engine/json/JsonParse.h"
#include "engine/ui/UiDump.h"

namespace GameSystem::ChestSystem {

void SavedChestsDump::Register() {
    Engine::UI::UiDump::RegisterSection("Saved chests", &SavedChestsDump::Section);
}

std::string SavedChestsDump::Section() {
    const auto& saved = ChestSaveData::SavedChests();
    std::string text = fmt::format("saved: {}\n", saved.size());
    for (size_t i = 0; i < saved.size(); ++i) text += fmt::format("  {}. {}\n", i + 1, saved[i]->ToString());
    // A result that is not an array is reported as 0 instead of being asked for its size.
    const auto unreadable = Engine::ParseJson(ChestSaveData::UnreadableSavedChestJson(), false);
    text += fmt::format("kept aside as unreadable: {}\n", unreadable.is_array() ? unreadable.size() : 0);
    return text + fmt::format("next indices: small {}, medium {}, large {}, level {}, star {}\n",
                              ChestSaveData::SmallChestIndex(), ChestSaveData::MediumChestIndex(),
                              ChestSaveData::LargeChestIndex(), ChestSaveData::LevelChestIndex(),
                              ChestSaveData::StarChestIndex());
}

}  // namespace GameSystem::ChestSystem

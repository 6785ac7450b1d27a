#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/AAutoSaveData.h"
#include "core/save/SavedMembers.h"
#include "economy/chests/SavedChestData.h"
#include "engine/reflect/StaticClass.h"

namespace GameSystem::ChestSystem {

// The chests granted and not opened, and each generic kind's next recipe index. The saved chests are
// held in memory as a list; every change of the list rewrites savedChestJson from the whole list and
// marks the record changed, as every index setter does.
struct ChestSaveData : SaveSystem::AAutoSaveData<ChestSaveData> {
    using SavedChestList = std::vector<std::shared_ptr<ASavedChestData>>;

    static constexpr std::string_view FullName = "GameSystem.ChestSystem.ChestSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    // Reads savedChestJson element by element and installs what it read. An element that cannot be
    // read, or the whole text when it is no JSON array, is added to unreadableSavedChestJson with an
    // error line, so a bad element never costs the others.
    static void LoadSavedChests();

    static const SavedChestList& SavedChests() { return savedChests_; }
    static void SetSavedChests(SavedChestList chests);
    static void AddSavedChest(std::shared_ptr<ASavedChestData> chest);
    // Removes that entry (compared by identity); whether it was there.
    static bool RemoveSavedChest(const ASavedChestData* chest);

    static const std::string& SavedChestJson() { return savedChestJson.Get(); }
    // The saved text of every element that could not be read, as a JSON array of texts.
    static const std::string& UnreadableSavedChestJson() { return unreadableSavedChestJson.Get(); }

    static int32_t SmallChestIndex() { return smallChestIndex; }
    static void SetSmallChestIndex(int32_t value);
    static int32_t MediumChestIndex() { return mediumChestIndex; }
    static void SetMediumChestIndex(int32_t value);
    static int32_t LargeChestIndex() { return largeChestIndex; }
    static void SetLargeChestIndex(int32_t value);
    static int32_t LevelChestIndex() { return levelChestIndex; }
    static void SetLevelChestIndex(int32_t value);
    static int32_t StarChestIndex() { return starChestIndex; }
    static void SetStarChestIndex(int32_t value);

private:
    static void WriteSavedChests();
    static void KeepUnreadable(const std::string& text);

    ENGINE_FIELD(std::string, savedChestJson, "", SaveSystem::SavedMembers::NonPublic());
    ENGINE_FIELD(std::string, unreadableSavedChestJson, "", SaveSystem::SavedMembers::NonPublic());
    ENGINE_FIELD(int32_t, smallChestIndex, 0, SaveSystem::SavedMembers::NonPublic());
    ENGINE_FIELD(int32_t, mediumChestIndex, 0, SaveSystem::SavedMembers::NonPublic());
    ENGINE_FIELD(int32_t, largeChestIndex, 0, SaveSystem::SavedMembers::NonPublic());
    ENGINE_FIELD(int32_t, levelChestIndex, 0, SaveSystem::SavedMembers::NonPublic());
    ENGINE_FIELD(int32_t, starChestIndex, 0, SaveSystem::SavedMembers::NonPublic());

    static SavedChestList savedChests_;
    static const bool registered_;
};

}  // namespace GameSystem::ChestSystem

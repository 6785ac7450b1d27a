#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/PreferenceStore.h"

namespace Engine {

// The device's persistent key-value preferences: one PreferenceStore in the data folder
// ("Preferences.json"), opened on first use from Paths::PersistentDataPath().
//
// Changes are kept in memory and written by Save(), as the managed platform does (it writes on Save
// and on quit); the application's quit path calls Save(). Every write is atomic, so a crash loses at
// most the changes since the last Save and never leaves a torn file. Callers that need a change
// durable at once (the legacy save conversion) call Save() right after it.
//
// Registered with Resettables: a reset drops unsaved changes and the next call reopens the file from
// the current data folder.
class Preferences {
public:
    static constexpr std::string_view kFileName = "Preferences.json";

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // Shared so that a reset on one thread cannot pull the store from under a call on another.
    static std::shared_ptr<PreferenceStore> Store();
    static void Reset();
};

}  // namespace Engine

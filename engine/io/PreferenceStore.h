#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/FileSystem.h"

namespace Engine {

// A typed key-value map kept in memory and persisted as one JSON file, every write of the file being
// atomic (FileSystem::WriteAtomic). Values keep their type: int (32-bit), float (32-bit) or string;
// reading a key as another type gives the caller's default. Thread-safe.
//
// A file that cannot be read or parsed is moved aside ("<file>.corrupt", made unique when one is
// already there) with an error line, and the store starts empty.
//
// File form: {"key": {"int": 5}, "other": {"float": 1.5}, "name": {"string": "x"}}; a float that is
// not finite is written as the text "NaN", "Infinity" or "-Infinity".
class PreferenceStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    explicit PreferenceStore(std::filesystem::path file, FileAccess access = FileAccess::Default);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::optional<Value> Get(std::string_view key) const;

    void SetInt(std::string_view key, int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, Value value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last write. False (with an error line, the
    // changes kept in memory and still pending) when the file cannot be written.
    bool Save();
    bool IsDirty() const;
    const std::filesystem::path& File() const { return file_; }

private:
    void LoadLocked();
    void SetAsideLocked(const std::string& problem);

    std::filesystem::path file_;
    FileAccess access_;
    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // The file could be neither read nor moved aside: writing would destroy it.
    bool unmovable_ = false;
};

}  // namespace Engine

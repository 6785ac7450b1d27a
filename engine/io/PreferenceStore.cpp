/*
 * Keeps typed preferences in memory and stores them as one JSON file. The constructor loads the
 * file; getters and setters then work on the map alone, and Save writes the whole map back if
 * something changed since the last successful save. The public methods take the mutex, while the
 * ones ending in Locked expect the caller to hold it. A file that cannot be used is moved aside,
 * not overwritten, and the store starts empty.
 */
#include "engine/io/PreferenceStore.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
using nlohmann::json;

// JSON has no notation for NaN or the infinities, so they are stored as strings, which
// FloatFromJson turns back.
json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

std::optional<float> FloatFromJson(const json& j) {
    if (j.is_number()) return j.get<float>();
    if (j == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (j == "Infinity") return std::numeric_limits<float>::infinity();
    if (j == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Wraps the value in an object whose single member names the type: the integer 5 becomes {"int":
// 5}. Without it a float 5 and an integer 5 could not be told apart reliably after loading.
json ToJson(const PreferenceStore::Value& value) {
    json entry = json::object();
    if (const auto* i = std::get_if<int32_t>(&value)) entry["int"] = *i;
    if (const auto* f = std::get_if<float>(&value)) entry["float"] = FloatToJson(*f);
    if (const auto* s = std::get_if<std::string>(&value)) entry["string"] = *s;
    return entry;
}

// "<file>.corrupt", or "<file>.corrupt-<n>" when earlier files were already kept aside.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt";
    std::filesystem::path aside = base;
    // Starts at 2, so the names run .corrupt, .corrupt-2, .corrupt-3 until one is free.
    for (int n = 2; FileSystem::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

std::optional<PreferenceStore::Value> FromJson(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const auto member = entry.begin();
    const std::string& type = member.key();
    const json& v = member.value();
    if (type == "int" && v.is_number_integer()) {
        const auto wide = v.get<int64_t>();
        // Read as 64 bits first, so that 2147483648, for example, is rejected here instead of
        // wrapping to a negative number.
        if (wide < INT32_MIN || wide > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(wide);
    }
    // Whole numbers are accepted too, so {"float": 1} loads as 1.0.
    if (type == "float") {
        if (auto f = FloatFromJson(v)) return *f;
        return std::nullopt;
    }
    if (type == "string" && v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

// A key stored under another type counts as missing: no conversion is made, so an int 5 asked for
// as a float gives the default.
template <class T>
T GetAs(const std::map<std::string, PreferenceStore::Value, std::less<>>& values, std::string_view key,
        T defaultValue) {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, FileAccess access)
    : file_(std::move(file)), access_(access) {
    std::lock_guard lock(mutex_);
    LoadLocked();
}

// Cleans up before looking for the file, since a first write that was cut off leaves a temporary
// file but no target. A failed cleanup is only logged. A missing file is a normal first start and
// leaves the store empty.
void PreferenceStore::LoadLocked() {
    if (IoResult<size_t> removed = FileSystem::RemoveStaleTemporaries(file_); !removed)
        Log::Error(fmt::format("Preferences file '{}': leftover temporary files stay: {}", file_.string(),
                               removed.Error()));
    else if (removed.Value() > 0)
        Log::Warning(
            fmt::format("Preferences file '{}': removed {} temporary file(s) of an interrupted write",
                        file_.string(), removed.Value()));
    if (!FileSystem::FileExists(file_)) return;
    std::string problem;
    IoResult<std::string> text = FileSystem::ReadAllText(file_);
    json document;
    if (!text) {
        problem = text.Error();
    } else {
        document = ParseJson<json>(text.Value(), /*allowExceptions=*/false);
        if (document.is_discarded())
            problem = "malformed, or nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        else if (!document.is_object())
            problem = "not a JSON object";
    }
    if (!problem.empty()) {
        SetAsideLocked(problem);
        return;
    }
    // One bad entry does not cost the others. A dropped entry also vanishes from the file at the
    // next save that writes, as that rebuilds the document from values_.
    for (const auto& [key, entry] : document.items()) {
        if (auto value = FromJson(entry))
            values_.emplace(key, std::move(*value));
        else
            Log::Error(
                fmt::format("Preferences file '{}': entry '{}' has no valid typed value and is dropped: {}",
                            file_.string(), key, JsonExcerpt(entry)));
    }
}

// Kept aside so that a later save does not destroy what may still be recovered by hand.
void PreferenceStore::SetAsideLocked(const std::string& problem) {
    const std::filesystem::path aside = AsideName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        // The unread file still stands at file_, so this flag makes Save refuse to replace it.
        unmovable_ = true;
        Log::Error(
            fmt::format("Preferences file '{}' could not be read ({}) nor moved aside ({}); starting empty "
                        "and never writing over it",
                        file_.string(), problem, ec.message()));
        return;
    }
    Log::Error(
        fmt::format("Preferences file '{}' could not be read ({}); starting empty, the file is kept as '{}'",
                    file_.string(), problem, aside.string()));
}

std::optional<PreferenceStore::Value> PreferenceStore::Get(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    return GetAs<int32_t>(values_, key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    return GetAs<float>(values_, key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    return GetAs<std::string>(values_, key, std::string(defaultValue));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // Bitwise for floats: NaN stays NaN without marking the store dirty on every set.
        const bool same =
            it->second.index() == value.index() &&
            (std::holds_alternative<float>(value) ? std::bit_cast<uint32_t>(std::get<float>(value)) ==
                                                        std::bit_cast<uint32_t>(std::get<float>(it->second))
                                                  : it->second == value);
        if (same) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_ = true;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    // Deleting a key that is not there leaves dirty_ as it was, so no needless save follows.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PreferenceStore::IsDirty() const {
    std::lock_guard lock(mutex_);
    return dirty_;
}

// Holds the mutex during the disk write too, so what is written matches the map and other callers
// wait meanwhile. dirty_ is cleared only after success, so a failed save can be tried again.
bool PreferenceStore::Save() {
    std::lock_guard lock(mutex_);
    // Comes before the check for an unread file: with nothing to write, even such a store reports
    // success.
    if (!dirty_) return true;
    if (unmovable_) {
        Log::Error(fmt::format("Preferences could not be saved: '{}' holds an unread file", file_.string()));
        return false;
    }
    json document = json::object();
    for (const auto& [key, value] : values_) document[key] = ToJson(value);
    // WriteAtomic fails when the folder is missing, so it is created first.
    if (IoStatus folder = FileSystem::CreateDirectory(file_.parent_path()); !folder) {
        Log::Error(fmt::format("Preferences could not be saved: {}", folder.Error()));
        return false;
    }
    // Invalid UTF-8 in a key or value is written as U+FFFD rather than failing the whole save.
    const std::string text = document.dump(2, ' ', false, json::error_handler_t::replace);
    if (IoStatus written = FileSystem::WriteAtomic(file_, text, access_); !written) {
        Log::Error(fmt::format("Preferences could not be saved: {}", written.Error()));
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace Engine

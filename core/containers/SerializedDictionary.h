#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/containers/InsertionOrderedMap.h"
#include "core/logging/AppLog.h"
#include "engine/json/Json.h"

namespace Common {

// Marks the dictionaries that store themselves as two parallel lists.
struct SerializedDictionaryTag {};

// A hash map that data assets can hold: it is stored as "keyData" and "valueData", two lists whose
// entries at the same index form one pair, and rebuilt from them after loading. It enumerates in the
// order of those lists.
template <class TKey, class TValue>
class SerializedDictionary : public InsertionOrderedMap<TKey, TValue>, public SerializedDictionaryTag {
public:
    using Map = InsertionOrderedMap<TKey, TValue>;
    using Map::Map;

    // Mirrors the map into the lists, in the map's enumeration order.
    void BeforeSerialize() const {
        keyData_.clear();
        valueData_.clear();
        for (const auto& [key, value] : *this) {
            keyData_.push_back(key);
            valueData_.push_back(value);
        }
    }

    // Replaces the map's content with the lists': a repeated key keeps its last value, entries of the
    // longer list beyond the shorter one are ignored.
    void AfterDeserialize() {
        Map::clear();
        const size_t count = std::min(keyData_.size(), valueData_.size());
        for (size_t i = 0; i < count; ++i) Map::insert_or_assign(keyData_[i], valueData_[i]);
    }

    template <class BasicJson>
    void WriteJson(BasicJson& json) const {
        BeforeSerialize();
        json = BasicJson::object();
        json["keyData"] = keyData_;
        json["valueData"] = valueData_;
    }

    // A missing (null) key ends the key list there, with an error line: the entries from it on are not
    // added, as the rebuild cannot hold a missing key.
    template <class BasicJson>
    void ReadJson(const BasicJson& json) {
        keyData_.clear();
        valueData_.clear();
        if (const auto keys = json.find("keyData"); keys != json.end() && !keys->is_null()) {
            for (size_t i = 0; i < keys->size(); ++i) {
                const auto& key = keys->at(i);
                if (key.is_null()) {
                    AppLog::Error(fmt::format("Serialized dictionary has a missing key at index {0}", i),
                                  "AfterDeserialize");
                    break;
                }
                keyData_.push_back(key.template get<TKey>());
            }
        }
        if (const auto values = json.find("valueData"); values != json.end() && !values->is_null())
            valueData_ = values->template get<std::vector<TValue>>();
        AfterDeserialize();
    }

private:
    // The stored mirror; refreshed before every write.
    mutable std::vector<TKey> keyData_;
    mutable std::vector<TValue> valueData_;
};

}  // namespace Common

// Chosen over nlohmann's own map conversions for SerializedDictionary and every table derived from it.
template <class T>
struct nlohmann::adl_serializer<T, std::enable_if_t<std::is_base_of_v<Common::SerializedDictionaryTag, T>>> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const T& dictionary) {
        dictionary.WriteJson(json);
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, T& dictionary) {
        dictionary.ReadJson(json);
    }
};

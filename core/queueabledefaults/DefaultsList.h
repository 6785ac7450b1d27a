/*
 * Holds a typed list of defaults entries, looks them up by id and converts the list to and from
 * JSON. Lookups hand out pointers into the list's own vector, so reading new JSON into the list
 * invalidates them.
 */
#pragma once

#include <concepts>
#include <string_view>
#include <utility>
#include <vector>

#include "core/logging/RecordText.h"
#include "core/queueabledefaults/AQueueableDefaults.h"
#include "engine/json/Json.h"
#include "engine/json/JsonObject.h"

namespace Common::QueueableDefaults {

// Entries with ids, in the order written: {"infos": [entry, ...]}.
template <class T>
requires std::derived_from<T, AQueueableDefaults>
class DefaultsList {
public:
    DefaultsList() = default;
    explicit DefaultsList(std::vector<T> infos) : infos_(std::move(infos)) {}

    const std::vector<T>& Infos() const { return infos_; }

    // The first entry with that id (exact text), or null; valid while the list lives unchanged.
    const T* Get(std::string_view id) const {
        // A linear scan in written order: when two entries share an id, the later one is reachable
        // only through Infos().
        for (const T& info : infos_)
            if (info.id == id) return &info;
        return nullptr;
    }

    // Compares entry by entry, so the same entries in another order are not equal.
    bool operator==(const DefaultsList&) const = default;
    std::string ToString() const {
        return RecordText("DefaultsList").Add("infos", RecordText::List(infos_)).Text();
    }

    friend void to_json(Engine::Json& json, const DefaultsList& list) {
        json = Engine::Json::object();
        json["infos"] = list.infos_;
    }
    friend void from_json(const Engine::Json& json, DefaultsList& list) {
        Engine::JsonObject::RequireObject(json);
        // Parsed into a local first, so an exception while reading leaves the list's old entries
        // in place.
        std::vector<T> infos;
        Engine::JsonObject::Read(json, "infos", infos);
        list.infos_ = std::move(infos);
    }

private:
    std::vector<T> infos_;
};

}  // namespace Common::QueueableDefaults

#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonExcerpt.h"

namespace GameSystem::RevovaZevuvi::SaveSystem {

// The save store's conversion of a list of records the list owns: a JSON array of the records'
// objects. Reading raises on anything but an array of objects (the store then keeps the list it had,
// with an error line), so a list never holds a null record.
template <class T>
struct SavedRecordListJson {
    using List = std::vector<std::shared_ptr<T>>;

    static Engine::Json ToJson(const List& records) {
        Engine::Json json = Engine::Json::array();
        for (const auto& record : records) json.push_back(Engine::Json(*record));
        return json;
    }

    static List FromJson(const Engine::Json& json) {
        if (!json.is_array())
            throw std::invalid_argument("A list of records is a JSON array, not " +
                                        Engine::JsonExcerpt(json));
        List records;
        records.reserve(json.size());
        for (const auto& entry : json) records.push_back(std::make_shared<T>(entry.template get<T>()));
        return records;
    }
};

}  // namespace GameSystem::RevovaZevuvi::SaveSystem

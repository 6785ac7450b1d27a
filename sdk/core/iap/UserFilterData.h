#pragma once

#include <string>

#include "engine/json/JsonObject.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// A condition on the player an item is shown to ("level", ">=", "10").
struct UserFilterData {
    std::string key;
    std::string operatorKey;
    std::string value;

    bool operator==(const UserFilterData&) const = default;
};
ENGINE_JSON_OBJECT(UserFilterData, (key, "key"), (operatorKey, "operatorKey"), (value, "value"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP

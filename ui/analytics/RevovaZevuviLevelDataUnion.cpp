/*
 * Converts between JSON and a union that holds a value of any JSON kind. Reading picks the member
 * from the token's kind, and writing tests the members in a fixed order, so a union read from JSON
 * is written back from the one member that was set.
 */
#include "ui/analytics/RevovaZevuviLevelDataUnion.h"

#include <cmath>
#include <limits>

namespace SDKBinding::Analytics {

namespace {
constexpr const char* kCannotUnmarshal = "Cannot unmarshal type LevelDataUnion";
constexpr const char* kCannotMarshal = "Cannot marshal type RevovaZevuviLevelDataUnion";
}  // namespace

RevovaZevuviLevelDataUnion RevovaZevuviLevelDataUnionConverter::Read(const Engine::Json& json) {
    switch (json.type()) {
        case Engine::Json::value_t::object:
            // An object has to be a complete level record; a missing required field throws the
            // record's own error and not the one below.
            return RevovaZevuviLevelDataUnion(RevovaZevuviLevelData::FromJson(json));
        case Engine::Json::value_t::array:
            return RevovaZevuviLevelDataUnion(json.get<std::vector<Engine::Json>>());
        case Engine::Json::value_t::number_integer:
            return RevovaZevuviLevelDataUnion(json.get<int64_t>());
        case Engine::Json::value_t::number_unsigned:
            // Above the 64-bit signed range it is no integer of the union.
            if (json.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) break;
            return RevovaZevuviLevelDataUnion(json.get<int64_t>());
        // The token's kind decides, so 5.0 stays a double and does not become the integer 5.
        case Engine::Json::value_t::number_float:
            return RevovaZevuviLevelDataUnion(json.get<double>());
        case Engine::Json::value_t::string:
            return RevovaZevuviLevelDataUnion(json.get<std::string>());
        case Engine::Json::value_t::boolean:
            return RevovaZevuviLevelDataUnion(json.get<bool>());
        case Engine::Json::value_t::null:
            return {};
        default:
            break;
    }
    throw std::invalid_argument(kCannotUnmarshal);
}

Engine::Json RevovaZevuviLevelDataUnionConverter::Write(const RevovaZevuviLevelDataUnion& value) {
    if (value.IsNull()) return nullptr;
    // The first set member wins: with Integer 5 and a String both set, 5 is written.
    if (value.Integer) return *value.Integer;
    if (value.Double) {
        if (!std::isfinite(*value.Double)) throw std::invalid_argument(kCannotMarshal);
        return *value.Double;
    }
    if (value.Bool) return *value.Bool;
    if (value.String) return *value.String;
    if (value.AnythingArray) return Engine::Json(*value.AnythingArray);
    // The null check and the tests above leave LevelData as the one member set, so the pointer is
    // valid here.
    return value.LevelData->ToJObject();
}

Engine::Json RevovaZevuviLevelDataUnionConverter::Write(
    const std::optional<RevovaZevuviLevelDataUnion>& value) {
    return value ? Write(*value) : Engine::Json(nullptr);
}

}  // namespace SDKBinding::Analytics

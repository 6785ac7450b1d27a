#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "ui/analytics/RevovaZevuviLevelData.h"

namespace SDKBinding::Analytics {

// A JSON value of the level event's serializer that may be of any kind. Building it from one kind sets
// that member only; the members stay public, so more than one may be set, and writing takes the first
// in the converter's order.
struct RevovaZevuviLevelDataUnion {
    RevovaZevuviLevelDataUnion() = default;
    RevovaZevuviLevelDataUnion(std::vector<Engine::Json> anythingArray)
        : AnythingArray(std::move(anythingArray)) {}
    RevovaZevuviLevelDataUnion(bool value) : Bool(value) {}
    RevovaZevuviLevelDataUnion(double value) : Double(value) {}
    RevovaZevuviLevelDataUnion(int64_t value) : Integer(value) {}
    RevovaZevuviLevelDataUnion(RevovaZevuviLevelData levelData)
        : LevelData(std::make_shared<RevovaZevuviLevelData>(std::move(levelData))) {}
    RevovaZevuviLevelDataUnion(std::string value) : String(std::move(value)) {}
    // A literal is text, not the boolean its pointer would convert to.
    RevovaZevuviLevelDataUnion(const char* value) : String(value) {}

    bool IsNull() const { return !AnythingArray && !Bool && !Double && !Integer && !LevelData && !String; }

    std::optional<std::vector<Engine::Json>> AnythingArray;
    std::optional<bool> Bool;
    std::optional<double> Double;
    std::optional<int64_t> Integer;
    std::shared_ptr<const RevovaZevuviLevelData> LevelData;
    std::optional<std::string> String;
};

// Reads a union by the JSON token's kind and writes its first set member; both throw
// std::invalid_argument on a value they cannot convert.
class RevovaZevuviLevelDataUnionConverter {
public:
    // Object: level data; array; integer; float; string; boolean; null: an empty union.
    static RevovaZevuviLevelDataUnion Read(const Engine::Json& json);
    // Null for an empty union; else Integer, Double, Bool, String, AnythingArray, then LevelData. A double
    // that JSON cannot hold (not finite) fails rather than turning into null.
    static Engine::Json Write(const RevovaZevuviLevelDataUnion& value);
    static Engine::Json Write(const std::optional<RevovaZevuviLevelDataUnion>& value);
};

}  // namespace SDKBinding::Analytics

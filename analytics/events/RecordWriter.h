#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/Json.h"

namespace Kelmwick::Pondmetrics::Events {

// A broken field rule: the check's message followed by the field's JSON path. It fails the whole
// record, and with it the event.
class FieldRuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text pattern a string field must match as a whole.
enum class TextPattern { None, Uuid, UuidVersion4 };

struct TextRule {
    size_t min = 0;
    size_t max = std::numeric_limits<size_t>::max();
    TextPattern pattern = TextPattern::None;
};
inline constexpr TextRule Len(size_t min, size_t max = std::numeric_limits<size_t>::max(),
                              TextPattern pattern = TextPattern::None) {
    return {min, max, pattern};
}

// Builds one record's JSON object in field order, applying the field checks as it writes. Lengths
// count UTF-16 units. Optional fields left empty are omitted; `path` prefixes nested records' paths.
class RecordWriter {
public:
    explicit RecordWriter(std::string path = {}) : path_(std::move(path)) {}

    RecordWriter& Text(std::string_view name, std::string_view value);
    RecordWriter& Text(std::string_view name, std::string_view value, TextRule rule);
    RecordWriter& OptionalText(std::string_view name, const std::optional<std::string>& value);
    RecordWriter& OptionalText(std::string_view name, const std::optional<std::string>& value, TextRule rule);
    RecordWriter& IpAddress(std::string_view name, std::string_view value);

    RecordWriter& Integer(std::string_view name, int64_t value);
    RecordWriter& Integer(std::string_view name, int64_t value, int64_t min);
    RecordWriter& OptionalInteger(std::string_view name, std::optional<int64_t> value);

    RecordWriter& Number(std::string_view name, double value);
    RecordWriter& Number(std::string_view name, double value, double min);
    RecordWriter& OptionalNumber(std::string_view name, std::optional<double> value);
    RecordWriter& OptionalNumber(std::string_view name, std::optional<double> value, double min);
    // A single-precision value, written with the digits that round-trip the float (0.1f as 0.1).
    RecordWriter& OptionalSingle(std::string_view name, std::optional<float> value);

    RecordWriter& Bool(std::string_view name, bool value);
    // An already converted value (an enum's text, a nested record); a null `value` of an optional
    // field is left out.
    RecordWriter& Value(std::string_view name, Engine::Json value);
    RecordWriter& OptionalValue(std::string_view name, Engine::Json value);

    // The path a nested record under `name` writes with.
    std::string PathOf(std::string_view name) const;
    Engine::Json Take() { return std::move(object_); }

private:
    void CheckText(std::string_view name, std::string_view value, const TextRule& rule) const;

    std::string path_;
    Engine::Json object_ = Engine::Json::object();
};

[[noreturn]] void FailField(std::string_view message, std::string_view path);

// 8-4-4-4-12 hexadecimal digits of either case; version 4 also wants the third group to begin with
// "4" and the fourth with 8, 9, a or b.
bool MatchesUuid(std::string_view text, bool version4);

}  // namespace Kelmwick::Pondmetrics::Events

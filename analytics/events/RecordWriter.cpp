/*
 * Turns chained, typed calls into one JSON object and stops at the first field that breaks its
 * rule. Each checked form tests the value, throws through FailField with the field's full path,
 * and otherwise hands over to the unchecked form, which stores into object_. The optional forms
 * forward to those same methods or do nothing. Take moves the object out, so it has to be the last
 * call on a writer.
 */
#include "analytics/events/RecordWriter.h"

#include <charconv>

#include "engine/json/IpAddressText.h"
#include "engine/numbers/NumberFormat.h"
#include "engine/text/Utf.h"

namespace Kelmwick::Pondmetrics::Events {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// These end in "path: " because FailField appends the path with nothing between, e.g. "Cannot
// marshal type long - path: session_time".
constexpr std::string_view kStringMessage = "Cannot marshal type string - path: ";
constexpr std::string_view kLongMessage = "Cannot marshal type long - path: ";
constexpr std::string_view kDoubleMessage = "Cannot marshal type double - path: ";

}  // namespace

void FailField(std::string_view message, std::string_view path) {
    throw FieldRuleError(std::string(message) + std::string(path));
}

bool MatchesUuid(std::string_view text, bool version4) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Eight digits put the first hyphen at index 8, and each four-digit group moves the next
        // one five further: 13, 18, 23.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !IsHex(text[i])) return false;
    }
    if (!version4) return true;
    const char variant = text[19];
    // Index 14 opens the third group and index 19 the fourth; the length test above keeps both
    // reads in range.
    return text[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b' ||
                               variant == 'A' || variant == 'B');
}

// A writer for "identifications" turns "facebook_id" into "identifications.facebook_id"; an empty
// prefix must not leave a leading dot.
std::string RecordWriter::PathOf(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

// Both bounds are inclusive, and the pattern is tried only once the length fits. With Len(3, 3),
// "US" counts 2 and throws, while "USD" passes.
void RecordWriter::CheckText(std::string_view name, std::string_view value, const TextRule& rule) const {
    const size_t length = Engine::Text::Utf16Length(value);
    bool ok = length >= rule.min && length <= rule.max;
    if (ok && rule.pattern != TextPattern::None) ok = MatchesUuid(value, rule.pattern == TextPattern::UuidVersion4);
    if (!ok) FailField(kStringMessage, PathOf(name));
}

RecordWriter& RecordWriter::Text(std::string_view name, std::string_view value) {
    object_[std::string(name)] = std::string(value);
    return *this;
}

RecordWriter& RecordWriter::Text(std::string_view name, std::string_view value, TextRule rule) {
    CheckText(name, value, rule);
    return Text(name, value);
}

// A present but empty string is still a value and gets written; only nullopt leaves the key out.
RecordWriter& RecordWriter::OptionalText(std::string_view name, const std::optional<std::string>& value) {
    return value ? Text(name, *value) : *this;
}

RecordWriter& RecordWriter::OptionalText(std::string_view name, const std::optional<std::string>& value,
                                         TextRule rule) {
    return value ? Text(name, *value, rule) : *this;
}

RecordWriter& RecordWriter::IpAddress(std::string_view name, std::string_view value) {
    if (!Engine::IsIpAddressText(value)) FailField("Cannot marshal type ipv4 or ipv6 - path: ", PathOf(name));
    return Text(name, value);
}

RecordWriter& RecordWriter::Integer(std::string_view name, int64_t value) {
    object_[std::string(name)] = value;
    return *this;
}

RecordWriter& RecordWriter::Integer(std::string_view name, int64_t value, int64_t min) {
    if (value < min) FailField(kLongMessage, PathOf(name));
    return Integer(name, value);
}

RecordWriter& RecordWriter::OptionalInteger(std::string_view name, std::optional<int64_t> value) {
    return value ? Integer(name, *value) : *this;
}

RecordWriter& RecordWriter::Number(std::string_view name, double value) {
    object_[std::string(name)] = value;
    return *this;
}

RecordWriter& RecordWriter::Number(std::string_view name, double value, double min) {
    // NaN compares false: it fails the minimum as the record's reader would.
    if (!(value >= min)) FailField(kDoubleMessage, PathOf(name));
    return Number(name, value);
}

RecordWriter& RecordWriter::OptionalNumber(std::string_view name, std::optional<double> value) {
    return value ? Number(name, *value) : *this;
}

RecordWriter& RecordWriter::OptionalNumber(std::string_view name, std::optional<double> value, double min) {
    return value ? Number(name, *value, min) : *this;
}

// Widening 0.1f directly would give about 0.10000000149; parsing its round-trip digits as a double
// gives 0.1.
RecordWriter& RecordWriter::OptionalSingle(std::string_view name, std::optional<float> value) {
    if (!value) return *this;
    const std::string digits = Engine::Numbers::RoundTrip(*value);
    // Starts as the plain widened value because from_chars leaves its target untouched when it
    // cannot parse the digits.
    double widened = *value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return Number(name, widened);
}

RecordWriter& RecordWriter::Bool(std::string_view name, bool value) {
    object_[std::string(name)] = value;
    return *this;
}

RecordWriter& RecordWriter::Value(std::string_view name, Engine::Json value) {
    object_[std::string(name)] = std::move(value);
    return *this;
}

// Only the chosen branch runs, so the value is moved from after the null test and only when it is
// written.
RecordWriter& RecordWriter::OptionalValue(std::string_view name, Engine::Json value) {
    return value.is_null() ? *this : Value(name, std::move(value));
}

}  // namespace Kelmwick::Pondmetrics::Events

/*
 * Decides whether a converted JSON value is acceptable for a field, and words the accepted values
 * for an error line. Admits and Describe both take number limits from RangeOf, so the limits shown
 * are those enforced. For a list, the declared length applies to the number of entries and the
 * declared range to each numeric entry. A value of the wrong JSON type is answered with false, not
 * with an error. IsBounded looks at the declarations alone, never at a value.
 */
#include "sdk/core/remoteconfig/RemoteValueRule.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/numbers/NumberFormat.h"
#include "engine/text/Text.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

namespace {

using Engine::ValueKind;

// The entries a '_'-separated list is read into.
bool IsListedKind(ValueKind kind) {
    return kind == ValueKind::Bool || kind == ValueKind::Int32 || kind == ValueKind::Float ||
           kind == ValueKind::String;
}

// Lets IsBounded tell which lists need a range besides a length.
bool IsNumberKind(ValueKind kind) {
    return kind == ValueKind::Int32 || kind == ValueKind::Int64 || kind == ValueKind::Float ||
           kind == ValueKind::Double;
}

// The declared range within what the type holds.
Engine::ValueRange RangeOf(ValueKind kind, const std::optional<Engine::ValueRange>& declared) {
    // The lower end is -max() because min() of a floating type is its smallest positive normal
    // value, not its most negative one.
    Engine::ValueRange range{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    if (kind == ValueKind::Int32)
        range = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    // The upper literal rounds to 2^63 as a double. The largest int64_t values round to the same
    // number when converted, so they still pass the inclusive comparison.
    if (kind == ValueKind::Int64) range = {-9223372036854775808.0, 9223372036854775807.0};
    if (kind == ValueKind::Float)
        range = {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // The two ranges are intersected, so a declaration can narrow the type but not widen it: an
    // Int32 declared 0..1e12 ends up as 0..2147483647. If they do not overlap, min exceeds max and
    // no value is in range.
    if (declared) range = {std::max(range.min, declared->min), std::min(range.max, declared->max)};
    // A float holds its bounds rounded, as it holds a value written at the bound.
    if (kind == ValueKind::Float) range = {static_cast<float>(range.min), static_cast<float>(range.max)};
    return range;
}

// Both ends are included. A NaN fails both comparisons and is therefore out of range.
bool InRange(double value, const Engine::ValueRange& range) {
    return value >= range.min && value <= range.max;
}

bool AdmitsNumber(ValueKind kind, const Engine::Json& value, const Engine::ValueRange& range) {
    if (kind == ValueKind::Int32 || kind == ValueKind::Int64) {
        // A JSON float is refused even when whole, such as 5.0; the converter produces integers
        // for these kinds. Unsigned values are read as uint64_t below, so one beyond the int64_t
        // maximum does not turn negative on the way to the comparison.
        if (!value.is_number_integer()) return false;
        // Exact for every 32-bit value and bound.
        const double number = value.is_number_unsigned() ? static_cast<double>(value.get<uint64_t>())
                                                         : static_cast<double>(value.get<int64_t>());
        return InRange(number, range);
    }
    // Float and Double also take a JSON integer, so 5 is as good as 5.0 here.
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    return std::isfinite(number) && InRange(number, range);
}

bool AdmitsElement(const Engine::StaticMember& field, const Engine::Json& element) {
    const ValueKind kind = field.Type().elementKind;
    if (!IsListedKind(kind)) return false;
    if (kind == ValueKind::Bool) return element.is_boolean();
    if (kind == ValueKind::String) return element.is_string();
    // The field's range limits each entry's value, within what the entry's own type holds.
    return AdmitsNumber(kind, element, RangeOf(kind, field.Range()));
}

std::string NumberText(ValueKind kind, double value) {
    // Under 9.0e15, which is below 2^53, a double holds each whole number exactly, so the bound
    // can be printed as an integer: 86400.0 gives "86400". Larger ones, such as the Int64 limits,
    // go to Format, which also keeps the cast away from values int64_t cannot hold.
    if ((kind == ValueKind::Int32 || kind == ValueKind::Int64) && std::abs(value) < 9.0e15)
        return fmt::format("{}", static_cast<int64_t>(value));
    // A float's bound as the float it is ("0.01", not its double's digits).
    if (kind == ValueKind::Float) return Engine::Numbers::Format(static_cast<float>(value));
    return Engine::Numbers::Format(value);
}

std::string DescribeNumber(ValueKind kind, const std::optional<Engine::ValueRange>& declared) {
    const bool whole = kind == ValueKind::Int32 || kind == ValueKind::Int64;
    // Goes through RangeOf so that a field without a declaration still names limits: an Int32
    // reads "a whole number in -2147483648..2147483647".
    const Engine::ValueRange range = RangeOf(kind, declared);
    return fmt::format("{} in {}..{}", whole ? "a whole number" : "a finite number",
                       NumberText(kind, range.min), NumberText(kind, range.max));
}

std::string DescribeElement(const Engine::StaticMember& field) {
    const ValueKind kind = field.Type().elementKind;
    if (!IsListedKind(kind)) return "of a type that is not converted";
    // Names the list's text form, in which booleans are written as digits, unlike the "true or
    // false" of a single boolean field.
    if (kind == ValueKind::Bool) return "0 or 1";
    if (kind == ValueKind::String) return "a text";
    return DescribeNumber(kind, field.Range());
}

std::string LengthText(const std::optional<Engine::LengthRange>& length) {
    // Worded to stand before a plural noun in Describe, as in "a text of any number of
    // characters".
    if (!length) return "any number of";
    return fmt::format("{}..{}", length->min, length->max);
}

bool InLength(std::size_t size, const std::optional<Engine::LengthRange>& length) {
    // No declaration means no limit; a declared length includes both ends.
    return !length || (size >= length->min && size <= length->max);
}

bool IsMemberInRange(const Engine::EnumMemberValue& member, const std::optional<Engine::ValueRange>& range) {
    return !range || InRange(static_cast<double>(member.value), *range);
}

// An enum's member number for a number or a member name (any case); empty for anything else.
std::optional<int64_t> EnumNumber(const Engine::TypeDescription& type, const Engine::Json& value) {
    // The number is returned without checking that a member has it; Admits does that next. A name
    // that fits several members apart from case takes the first one declared.
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    for (const auto& member : type.enumMembers)
        if (Engine::Text::EqualsIgnoreCase(member.name, text)) return member.value;
    return std::nullopt;
}

}  // namespace

bool RemoteValueRule::Admits(const Engine::StaticMember& field, const Engine::Json& value) {
    const auto& type = field.Type();
    switch (type.kind) {
        case ValueKind::Bool:
            return value.is_boolean();
        case ValueKind::Int32:
        case ValueKind::Int64:
        case ValueKind::Float:
        case ValueKind::Double:
            return AdmitsNumber(type.kind, value, RangeOf(type.kind, field.Range()));
        case ValueKind::Enum: {
            const auto number = EnumNumber(type, value);
            if (!number) return false;
            // The number must equal a declared member's value, so 3 is refused for an enum with
            // only 1 and 2, even if those are flags. The declared range then narrows the members
            // further.
            for (const auto& member : type.enumMembers)
                if (member.value == *number) return IsMemberInRange(member, field.Range());
            return false;
        }
        case ValueKind::String:
            return value.is_string() && InLength(value.get_ref<const std::string&>().size(), field.Length());
        case ValueKind::Array:
            // The count is tested before the entries are walked, and one refused entry refuses the
            // whole list. An empty list passes when the length allows 0.
            if (!value.is_array() || !InLength(value.size(), field.Length())) return false;
            for (const auto& element : value)
                if (!AdmitsElement(field, element)) return false;
            return true;
        case ValueKind::Other:
            break;
    }
    return false;
}

std::string RemoteValueRule::Describe(const Engine::StaticMember& field) {
    const auto& type = field.Type();
    switch (type.kind) {
        case ValueKind::Bool:
            return "true or false";
        case ValueKind::Int32:
        case ValueKind::Int64:
        case ValueKind::Float:
        case ValueKind::Double:
            return DescribeNumber(type.kind, field.Range());
        case ValueKind::Enum: {
            std::string members;
            for (const auto& member : type.enumMembers) {
                // Members that Admits would turn down for their range are left out, so the line
                // offers only usable ones, as in "one of Low (0), High (1)".
                if (!IsMemberInRange(member, field.Range())) continue;
                if (!members.empty()) members += ", ";
                members += fmt::format("{} ({})", member.name, member.value);
            }
            return "one of " + members;
        }
        case ValueKind::String:
            return fmt::format("a text of {} characters", LengthText(field.Length()));
        case ValueKind::Array:
            return fmt::format("a '_'-separated list of {} entries, each {}", LengthText(field.Length()),
                               DescribeElement(field));
        case ValueKind::Other:
            break;
    }
    return fmt::format("nothing: the type {} is not converted", type.name);
}

bool RemoteValueRule::IsBounded(const Engine::StaticMember& field) {
    const auto& type = field.Type();
    switch (type.kind) {
        case ValueKind::Bool:
            return true;
        case ValueKind::Enum:
            // A flags enum does not count as bounded by its type.
            return !type.enumIsFlags;
        case ValueKind::Int32:
        case ValueKind::Int64:
        case ValueKind::Float:
        case ValueKind::Double:
            // That a range is declared is enough; how wide it is does not matter.
            return field.Range().has_value();
        case ValueKind::String:
            return field.Length().has_value();
        case ValueKind::Array:
            // A list of booleans or texts needs only a length, while Int32 and Float entries need
            // a range too. An entry kind that is not read from lists is never bounded.
            return IsListedKind(type.elementKind) && field.Length().has_value() &&
                   (!IsNumberKind(type.elementKind) || field.Range().has_value());
        case ValueKind::Other:
            break;
    }
    return false;
}

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig

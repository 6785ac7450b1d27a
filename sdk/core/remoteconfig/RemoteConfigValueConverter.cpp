/*
 * Carries field values to and from the plain text of the remote-configuration service. DefaultText
 * goes outward, from a field's JSON value to text; Convert goes inward, from the service's text to
 * JSON of the field's kind, and hands lists to ParseArrayData. Both directions share
 * ArraySeparatorChar, so a list is written in the form it is read in. Numeric text that cannot be
 * read ends in std::invalid_argument, except for an enum, where it is passed on as a possible
 * member name. No state is kept between calls, and declared ranges are not looked at here.
 */
#include "sdk/core/remoteconfig/RemoteConfigValueConverter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/numbers/NumberFormat.h"
#include "engine/numbers/NumberParse.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

namespace {

using Engine::ValueKind;

// A fixed ASCII set, so the answer does not change with the locale and no byte of a multi-byte
// UTF-8 character counts as a space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// A whole number: digits, or a number without a fraction ("5.0", "1e3"). A fraction is refused rather
// than cut off, and an empty text (a null value) is no number at all.
int64_t ParseWhole(std::string_view text) {
    // Integers are tried first because a double holds every whole number only up to 2^53:
    // 9007199254740993 read through a double would come back as 9007199254740992.
    if (auto whole = Engine::Numbers::TryParseInt64(text)) return *whole;
    if (auto number = Engine::Numbers::TryParseDouble(text)) {
        // 2^63 is exact as a double; anything at or beyond it does not fit.
        if (std::isfinite(*number) && std::trunc(*number) == *number && *number >= -9223372036854775808.0 &&
            *number < 9223372036854775808.0)
            return static_cast<int64_t>(*number);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
}

// Unlike ParseWhole, this makes no second attempt through a double, so list entries accept just
// what TryParseInt32 accepts.
int32_t ParseInt32(std::string_view text) {
    if (auto value = Engine::Numbers::TryParseInt32(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a 32-bit integer", text));
}

// Remote floats must be finite: a NaN cooldown or bound would never compare as reached.
template <class F>
F RequireFinite(std::optional<F> value, std::string_view text) {
    // The empty case must be ruled out first, since the next line dereferences the optional.
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    if (!std::isfinite(*value)) throw std::invalid_argument(fmt::format("\"{}\" is not a finite number", text));
    return *value;
}

// Writes one list entry in the form ParseArrayData reads back. Booleans become "1" or "0" because
// they are read there through ParseInt32, which has no use for "true".
std::string ElementText(const Engine::Json& element, ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool:
            return element.is_boolean() && element.get<bool>() ? "1" : "0";
        case ValueKind::Float:
            // Narrowed back to float before formatting, so the text shows the float's own digits
            // and not those of the wider double that JSON holds.
            return Engine::Numbers::Format(static_cast<float>(element.get<double>()));
        case ValueKind::Double:
            return Engine::Numbers::Format(element.get<double>());
        case ValueKind::String:
            return element.is_string() ? Trim(element.get<std::string>()) : std::string();
        default:
            return element.is_string() ? element.get<std::string>() : Engine::ToJsonText(element);
    }
}

}  // namespace

std::string RemoteConfigValueConverter::RemoveWhitespace(std::string_view text) {
    std::string result;
    for (char c : text)
        if (!IsSpace(c)) result += c;
    return result;
}

// Turns the field's current value into text by kind. A single boolean is written "true" or
// "false", while one inside a list goes through ElementText and becomes "1" or "0".
std::string RemoteConfigValueConverter::DefaultText(const Engine::StaticMember& field) {
    const Engine::Json value = field.ToJson();
    const auto& type = field.Type();
    switch (type.kind) {
        case ValueKind::Bool:
            return value.get<bool>() ? "true" : "false";
        case ValueKind::Int32:
        case ValueKind::Int64:
        case ValueKind::Enum:
            return Engine::ToJsonText(value);
        case ValueKind::Float:
            return Engine::Numbers::Format(static_cast<float>(value.get<double>()));
        case ValueKind::Double:
            return Engine::Numbers::Format(value.get<double>());
        case ValueKind::String:
            return value.is_string() ? value.get<std::string>() : std::string();  // null text: empty
        case ValueKind::Array: {
            std::string text;
            // A value that is no array gives the same empty text as an empty list, and
            // ParseArrayData reads that back as an empty array.
            if (!value.is_array()) return text;
            for (size_t i = 0; i < value.size(); ++i) {
                // The separator goes before every entry but the first, so [1, 2, 3] becomes
                // "1_2_3" with nothing trailing.
                if (i > 0) text += ArraySeparatorChar;
                text += ElementText(value[i], type.elementKind);
            }
            return text;
        }
        case ValueKind::Other:
            break;
    }
    return value.is_null() ? std::string() : Engine::ToJsonText(value);
}

Engine::Json RemoteConfigValueConverter::ParseArrayData(std::string_view text, const Engine::TypeDescription& arrayType) {
    Engine::Json array = Engine::Json::array();
    const ValueKind element = arrayType.elementKind;
    // Checked before the empty text below, so a list type that cannot be read is refused even when
    // there is nothing to read.
    if (element != ValueKind::Bool && element != ValueKind::Int32 && element != ValueKind::Float &&
        element != ValueKind::String) {
        throw std::invalid_argument(fmt::format("arrays of type {} are not converted", arrayType.name));
    }
    if (text.empty()) return array;
    size_t start = 0;
    while (true) {
        // For "1_2" the first pass finds the separator at 1 and takes "1", then start becomes 2;
        // the second finds none, takes the rest, "2", and ends the loop. A trailing separator
        // leaves start equal to the size, which substr accepts, and yields one last empty part.
        const size_t end = text.find(ArraySeparatorChar, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        switch (element) {
            case ValueKind::Bool:
                // Just 1 means true: "0" and "2" both give false, while text that is no 32-bit
                // integer throws.
                array.push_back(ParseInt32(RemoveWhitespace(part)) == 1);
                break;
            case ValueKind::Int32:
                array.push_back(ParseInt32(RemoveWhitespace(part)));
                break;
            case ValueKind::Float: {
                const std::string digits = RemoveWhitespace(part);
                array.push_back(RequireFinite(Engine::Numbers::TryParseFloat(digits), digits));
                break;
            }
            default:
                array.push_back(Trim(part));
                break;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return array;
}

Engine::Json RemoteConfigValueConverter::Convert(const Engine::TypeDescription& type,
                                                 const Engine::RemoteConfigValue& value) {
    switch (type.kind) {
        case ValueKind::Array:
            return ParseArrayData(value.StringValue(), type);
        case ValueKind::Bool:
            // Refused before BooleanValue is asked, so a null value is reported instead of passing
            // for a boolean.
            if (value.StringValue().empty()) throw std::invalid_argument("an empty text is not a boolean");
            return value.BooleanValue();
        case ValueKind::Int32:  // the key's range keeps it within 32 bits
        case ValueKind::Int64:
            return ParseWhole(value.StringValue());
        case ValueKind::Float:
            return RequireFinite(Engine::Numbers::TryParseFloat(value.StringValue()), value.StringValue());
        case ValueKind::Double:
            return RequireFinite(Engine::Numbers::TryParseDouble(value.StringValue()), value.StringValue());
        case ValueKind::String:
            return value.StringValue();
        case ValueKind::Enum:
            // A number wins over a name: "3" gives the number 3, while " Gold " fails ParseWhole
            // and gives the text "Gold". Text that is neither, such as "1.5", also passes as text;
            // RemoteValueRule::Admits turns it down when no member has that name.
            try {
                return ParseWhole(value.StringValue());
            } catch (const std::exception&) {
                return Trim(value.StringValue());  // a member name
            }
        case ValueKind::Other:
            break;
    }
    // A kind without a conversion gives JSON null, which RemoteValueRule::Admits refuses for
    // ValueKind::Other.
    return nullptr;
}

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig

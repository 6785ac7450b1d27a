#pragma once

// Field values written straight to their stored JSON text, and compared as typed values, for the
// plain value types that fields mostly hold: bool, integers, floating point, named enums, strings,
// lists of these and optional ones (null when empty). The text is byte for byte what
// Engine::ToJsonText(Json(value)) gives, without building the JSON value and its serializer for every
// member of every save.

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/crypto/Utf8.h"
#include "engine/json/Json.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/reflect/TypeDescription.h"

namespace Engine::FieldJsonText {

template <class T>
concept Scalar = std::is_same_v<T, bool> || std::is_floating_point_v<T> || ReflectedEnum<T> ||
                 std::is_same_v<T, std::string> ||
                 (std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
                  !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>);

template <class T>
struct IsPlain : std::bool_constant<Scalar<T>> {};
template <class T>
struct IsPlain<std::vector<T>> : IsPlain<T> {};
template <class T>
struct IsPlain<std::optional<T>> : IsPlain<T> {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

// The types written and compared here.
template <class T>
concept Plain = IsPlain<T>::value;

// Same value means same text: floating-point values compare by their bits, since 0.0 == -0.0 while
// their texts differ (and a NaN, written as null, would never equal itself).
template <Plain T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
    } else if constexpr (TypeDetail::IsVector<T>::value) {
        using Element = typename TypeDetail::IsVector<T>::Element;
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const Element& x, const Element& y) { return SameValue<Element>(x, y); });
    } else if constexpr (IsOptional<T>::value) {
        return a.has_value() == b.has_value() && (!a || SameValue<typename IsOptional<T>::Value>(*a, *b));
    } else {
        return a == b;
    }
}

namespace Detail {

template <class I>
void AppendInteger(std::string& out, I value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
}

inline void AppendFloating(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The JSON library's own shortest round-trip routine, so the text matches its serializer's.
    char digits[64];
    const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, static_cast<size_t>(end - digits));
}

// The bytes a JSON string escapes: control characters, the quote and the backslash.
inline constexpr auto kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (size_t byte = 0; byte < 0x20; ++byte) escaped[byte] = true;
    escaped['"'] = escaped['\\'] = true;
    return escaped;
}();

constexpr uint64_t kEveryByte = 0x0101010101010101ull;

// True when one of the eight bytes of `word` needs more than a copy: an escaped byte, or one from
// 0x80 on (UTF-8, to check). Exact for the word as a whole, so a false word is eight plain bytes.
constexpr bool NeedsCare(uint64_t word) {
    const auto anyZero = [](uint64_t v) { return (v - kEveryByte) & ~v; };
    return ((word - kEveryByte * 0x20) | anyZero(word ^ (kEveryByte * '"')) | anyZero(word ^ (kEveryByte * '\\')) |
            word) &
           (kEveryByte * 0x80);
}

// False for text that is not valid UTF-8: the serializer replaces those bytes, so such a text is
// left to it.
inline bool AppendString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const size_t start = out.size();
    out.reserve(start + text.size() + 2);
    out += '"';
    size_t plainFrom = 0;
    bool checkUtf8 = false;
    // Eight bytes at a time: plain ones, the usual case, are passed over together.
    for (size_t i = 0; i < text.size();) {
        const size_t end = std::min(i + 8, text.size());
        uint64_t word = kEveryByte * ' ';  // plain filler past the end of the text
        if (end - i == sizeof word) {
            std::memcpy(&word, text.data() + i, sizeof word);
        } else {
            std::memcpy(&word, text.data() + i, end - i);
        }
        if (!NeedsCare(word)) {
            i = end;
            continue;
        }
        for (; i < end; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte >= 0x80) checkUtf8 = true;
            if (!kEscaped[byte]) continue;
            out.append(text, plainFrom, i - plainFrom);
            plainFrom = i + 1;
            switch (byte) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\t': out += "\\t"; break;
                case '\n': out += "\\n"; break;
                case '\f': out += "\\f"; break;
                case '\r': out += "\\r"; break;
                default:
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
            }
        }
    }
    if (checkUtf8 && !Crypto::IsValidUtf8(text)) {
        out.resize(start);
        return false;
    }
    out.append(text, plainFrom, text.size() - plainFrom);
    out += '"';
    return true;
}

}  // namespace Detail

// Appends the value's JSON text to `out`. False (with `out` as it was) when the value holds text
// that is not valid UTF-8; the caller then writes it through the JSON value.
template <Plain T>
bool Append(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        Detail::AppendFloating(out, static_cast<double>(value));
    } else if constexpr (ReflectedEnum<T>) {
        Detail::AppendInteger(out, ToUnderlying(value));
    } else if constexpr (std::is_integral_v<T>) {
        Detail::AppendInteger(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Detail::AppendString(out, value);
    } else if constexpr (IsOptional<T>::value) {
        if (!value) {
            out += "null";
            return true;
        }
        return Append<typename IsOptional<T>::Value>(out, *value);
    } else {
        const size_t start = out.size();
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            if (!Append<typename TypeDetail::IsVector<T>::Element>(out, element)) {
                out.resize(start);
                return false;
            }
        }
        out += ']';
    }
    return true;
}

}  // namespace Engine::FieldJsonText

#pragma once

// One declaration gives an enum its member names as texts, parsing and the list of members.
//
//   namespace GameSystem::Data {
//   ENGINE_ENUM(ConsumableItemType, int, (Gold, 0), (Health, 1), (Hint, 2), (Rocket, 3), (UnlimitedLive, 4))
//   ENGINE_FLAGS(AutoSaveMode, int, (None, 0), (Pause, 1), (Focus, 2))
//   ENGINE_ENUM(SortType, int, (None, 0), (HighToLowPrice, 1, "highPrice", "high_price"))  // extra spellings
//   }
//   struct Widget { ENGINE_NESTED_ENUM(State, int, (Idle, 0), (Busy, 1)) };              // inside a class
//
//   Engine::ToString(ConsumableItemType::Hint)          -> "Hint"
//   Engine::ToString(ConsumableItemType{9})             -> "9"   (unmapped: the number, as the runtime did)
//   Engine::ToStringStrict(ConsumableItemType{9})       -> throws std::out_of_range
//   Engine::ToString(AutoSaveMode::Pause | AutoSaveMode::Focus) -> "Pause, Focus"
//   Engine::TryParseEnum<ConsumableItemType>("hint")    -> Hint (names ignore case; "2" gives Hint too)
//   Engine::EnumMembers<ConsumableItemType>()           -> {value, name} in declaration order
//
// JSON (engine/reflect/EnumJson.h, included by engine/json/Json.h): the enum is written as its number
// and read from a number, a numeric text ("1") or a name. Every value needs an explicit number. Extra
// texts after the number are accepted spellings when parsing.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/Preprocessor.h"

namespace Engine {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E>
struct EnumAlias {
    E value;
    std::string_view text;
};

template <class E>
struct EnumTable {
    std::string_view typeName;
    bool isFlags;
    std::span<const EnumMember<E>> members;
    std::span<const EnumAlias<E>> aliases;
};

// Satisfied by every enum declared with the macros below (found through argument-dependent lookup).
template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E e) {
    { EngineEnumTable(e) } -> std::same_as<const EnumTable<E>&>;
};

template <ReflectedEnum E>
const EnumTable<E>& EnumInfo() noexcept {
    return EngineEnumTable(E{});
}

template <ReflectedEnum E>
std::span<const EnumMember<E>> EnumMembers() noexcept {
    return EnumInfo<E>().members;
}

template <ReflectedEnum E>
std::string_view EnumTypeName() noexcept {
    return EnumInfo<E>().typeName;
}

template <class E>
constexpr std::underlying_type_t<E> ToUnderlying(E value) noexcept {
    return static_cast<std::underlying_type_t<E>>(value);
}

namespace EnumDetail {

inline bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

inline std::string_view Trim(std::string_view text) noexcept {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class U>
std::string NumberText(U value) {
    if constexpr (std::is_signed_v<U>)
        return std::to_string(static_cast<long long>(value));
    else
        return std::to_string(static_cast<unsigned long long>(value));
}

// One comma-free part: a number of the underlying type (any value, like the runtime) or a name.
template <class E>
std::optional<E> ParseOne(std::string_view part, bool ignoreCase) {
    using U = std::underlying_type_t<E>;
    part = Trim(part);
    if (part.empty()) return std::nullopt;
    const char first = part.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        std::string_view digits = part;
        if (first == '+') digits.remove_prefix(1);
        if constexpr (std::is_unsigned_v<U>) {
            unsigned long long u = 0;
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), u);
            if (ec != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
            if (u > static_cast<unsigned long long>(std::numeric_limits<U>::max())) return std::nullopt;
            return static_cast<E>(static_cast<U>(u));
        } else {
            long long wide = 0;
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), wide);
            if (ec != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
            if (wide < static_cast<long long>(std::numeric_limits<U>::min()) ||
                wide > static_cast<long long>(std::numeric_limits<U>::max()))
                return std::nullopt;
            return static_cast<E>(static_cast<U>(wide));
        }
    }
    const auto& table = EnumInfo<E>();
    const auto same = [&](std::string_view text) {
        return ignoreCase ? EqualsIgnoreAsciiCase(text, part) : text == part;
    };
    // An exact match wins over a case-insensitive one (two members may differ only in case).
    for (const auto& m : table.members)
        if (m.name == part) return m.value;
    for (const auto& a : table.aliases)
        if (a.text == part) return a.value;
    if (!ignoreCase) return std::nullopt;
    for (const auto& m : table.members)
        if (same(m.name)) return m.value;
    for (const auto& a : table.aliases)
        if (same(a.text)) return a.value;
    return std::nullopt;
}

template <class E>
const EnumMember<E>* FindMember(E value) noexcept {
    for (const auto& m : EnumInfo<E>().members)
        if (m.value == value) return &m;
    return nullptr;
}

}  // namespace EnumDetail

template <ReflectedEnum E>
bool IsDefined(E value) noexcept {
    return EnumDetail::FindMember(value) != nullptr;
}

// The member's name; a flags value is the names of its set members joined with ", " (ascending value).
// A value no member (or combination) explains gives its number as text.
template <ReflectedEnum E>
std::string ToString(E value) {
    using U = std::underlying_type_t<E>;
    if (const auto* m = EnumDetail::FindMember(value)) return std::string(m->name);
    const auto& table = EnumInfo<E>();
    const U bits = ToUnderlying(value);
    if (!table.isFlags || bits == 0) return EnumDetail::NumberText(bits);
    // Largest members first, as the runtime decomposes flags; names come out in ascending order.
    using Wide = std::make_unsigned_t<U>;
    Wide rest = static_cast<Wide>(bits);
    std::string result;
    std::vector<const EnumMember<E>*> picked;
    std::vector<const EnumMember<E>*> sorted;
    for (const auto& m : table.members) sorted.push_back(&m);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return static_cast<Wide>(ToUnderlying(a->value)) > static_cast<Wide>(ToUnderlying(b->value));
    });
    for (const auto* m : sorted) {
        const Wide flag = static_cast<Wide>(ToUnderlying(m->value));
        if (flag == 0 || (rest & flag) != flag) continue;
        rest = static_cast<Wide>(rest & ~flag);
        picked.push_back(m);
    }
    if (rest != 0) return EnumDetail::NumberText(bits);
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        if (!result.empty()) result += ", ";
        result += (*it)->name;
    }
    return result;
}

// For mappings that must raise on a value they lack.
template <ReflectedEnum E>
std::string_view ToStringStrict(E value) {
    if (const auto* m = EnumDetail::FindMember(value)) return m->name;
    throw std::out_of_range(std::string(EnumTypeName<E>()) + " has no member with the value " +
                            EnumDetail::NumberText(ToUnderlying(value)));
}

// A member name (ignoring case unless asked not to), an accepted spelling, or the numeric value text.
// Flags also parse "A, B". Surrounding white space is ignored.
template <ReflectedEnum E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = true) {
    if (!EnumInfo<E>().isFlags) return EnumDetail::ParseOne<E>(text, ignoreCase);
    using U = std::underlying_type_t<E>;
    U bits = 0;
    bool any = false;
    while (true) {
        const size_t comma = text.find(',');
        const auto part = EnumDetail::ParseOne<E>(text.substr(0, comma), ignoreCase);
        if (!part) return std::nullopt;
        bits = static_cast<U>(bits | ToUnderlying(*part));
        any = true;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (!any) return std::nullopt;
    return static_cast<E>(bits);
}

// As TryParseEnum; a text that is none of them raises std::invalid_argument.
template <ReflectedEnum E>
E ParseEnum(std::string_view text, bool ignoreCase = true) {
    if (auto value = TryParseEnum<E>(text, ignoreCase)) return *value;
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found in " +
                                std::string(EnumTypeName<E>()) + ".");
}

template <ReflectedEnum E>
constexpr bool HasFlag(E value, E flag) noexcept {
    return (ToUnderlying(value) & ToUnderlying(flag)) == ToUnderlying(flag);
}

// The JSON conversion of every reflected enum; defined in engine/reflect/EnumJson.h, so that enum
// headers need no JSON library (see there why a unit without it cannot convert an enum).
template <class BasicJson>
struct EnumJsonCodec;

}  // namespace Engine

// ---- declaration macros -------------------------------------------------------------------------

#define ENGINE_ENUM_ENUMERATOR_(ctx, item) ENGINE_ENUM_ENUMERATOR_I_ item
#define ENGINE_ENUM_ENUMERATOR_I_(name, value, ...) name = value,

#define ENGINE_ENUM_MEMBER_(E, item) ENGINE_ENUM_MEMBER_I_(E, ENGINE_PP_UNPAREN(item))
#define ENGINE_ENUM_MEMBER_I_(...) ENGINE_ENUM_MEMBER_II_(__VA_ARGS__)
#define ENGINE_ENUM_MEMBER_II_(E, name, value, ...) ::Engine::EnumMember<E>{E::name, #name},

// Spellings use their own loop macros: a macro cannot expand inside its own expansion.
#define ENGINE_ENUM_ALIASES_(E, item) ENGINE_ENUM_ALIASES_I_(E, ENGINE_PP_UNPAREN(item))
#define ENGINE_ENUM_ALIASES_I_(...) ENGINE_ENUM_ALIASES_II_(__VA_ARGS__)
#define ENGINE_ENUM_ALIASES_II_(E, name, value, ...) \
    __VA_OPT__(ENGINE_ENUM_ALIAS_EXPAND_(ENGINE_ENUM_ALIAS_STEP_(E::name, __VA_ARGS__)))
#define ENGINE_ENUM_ALIAS_EXPAND_(...) \
    ENGINE_ENUM_ALIAS_EXPAND2_(        \
        ENGINE_ENUM_ALIAS_EXPAND2_(ENGINE_ENUM_ALIAS_EXPAND2_(ENGINE_ENUM_ALIAS_EXPAND2_(__VA_ARGS__))))
#define ENGINE_ENUM_ALIAS_EXPAND2_(...) \
    ENGINE_ENUM_ALIAS_EXPAND1_(         \
        ENGINE_ENUM_ALIAS_EXPAND1_(ENGINE_ENUM_ALIAS_EXPAND1_(ENGINE_ENUM_ALIAS_EXPAND1_(__VA_ARGS__))))
#define ENGINE_ENUM_ALIAS_EXPAND1_(...) __VA_ARGS__
#define ENGINE_ENUM_ALIAS_STEP_(value, first, ...) \
    {value, first}, __VA_OPT__(ENGINE_ENUM_ALIAS_AGAIN_ ENGINE_PP_PARENS(value, __VA_ARGS__))
#define ENGINE_ENUM_ALIAS_AGAIN_() ENGINE_ENUM_ALIAS_STEP_

#define ENGINE_ENUM_FLAG_OPERATORS_(Spec, Name)                                          \
    Spec constexpr Name operator|(Name a, Name b) noexcept {                             \
        return static_cast<Name>(::Engine::ToUnderlying(a) | ::Engine::ToUnderlying(b)); \
    }                                                                                    \
    Spec constexpr Name operator&(Name a, Name b) noexcept {                             \
        return static_cast<Name>(::Engine::ToUnderlying(a) & ::Engine::ToUnderlying(b)); \
    }                                                                                    \
    Spec constexpr Name operator^(Name a, Name b) noexcept {                             \
        return static_cast<Name>(::Engine::ToUnderlying(a) ^ ::Engine::ToUnderlying(b)); \
    }                                                                                    \
    Spec constexpr Name operator~(Name a) noexcept {                                     \
        return static_cast<Name>(~::Engine::ToUnderlying(a));                            \
    }                                                                                    \
    Spec constexpr Name& operator|=(Name& a, Name b) noexcept {                          \
        return a = a | b;                                                                \
    }                                                                                    \
    Spec constexpr Name& operator&=(Name& a, Name b) noexcept {                          \
        return a = a & b;                                                                \
    }

#define ENGINE_ENUM_IMPL_(Spec, Name, Underlying, IsFlags, ...)                                          \
    enum class Name : Underlying { ENGINE_PP_FOR_EACH_CTX(ENGINE_ENUM_ENUMERATOR_, Name, __VA_ARGS__) }; \
    Spec const ::Engine::EnumTable<Name>& EngineEnumTable(Name) noexcept {                               \
        static constexpr ::Engine::EnumMember<Name> members[] = {                                        \
            ENGINE_PP_FOR_EACH_CTX(ENGINE_ENUM_MEMBER_, Name, __VA_ARGS__)};                             \
        static constexpr ::Engine::EnumAlias<Name> aliases[] = {                                         \
            {Name{}, {}}, ENGINE_PP_FOR_EACH_CTX(ENGINE_ENUM_ALIASES_, Name, __VA_ARGS__)};              \
        static constexpr ::Engine::EnumTable<Name> table{#Name, IsFlags, members,                        \
                                                         std::span(aliases).subspan(1)};                 \
        return table;                                                                                    \
    }                                                                                                    \
    template <class BasicJson>                                                                           \
    Spec void to_json(BasicJson& json, Name value) {                                                     \
        ::Engine::EnumJsonCodec<BasicJson>::Write(json, value);                                          \
    }                                                                                                    \
    template <class BasicJson>                                                                           \
    Spec void from_json(const BasicJson& json, Name& value) {                                            \
        ::Engine::EnumJsonCodec<BasicJson>::Read(json, value);                                           \
    }

// At namespace scope (any namespace).
#define ENGINE_ENUM(Name, Underlying, ...) ENGINE_ENUM_IMPL_(inline, Name, Underlying, false, __VA_ARGS__)
#define ENGINE_FLAGS(Name, Underlying, ...)                        \
    ENGINE_ENUM_IMPL_(inline, Name, Underlying, true, __VA_ARGS__) \
    ENGINE_ENUM_FLAG_OPERATORS_(inline, Name)

// Inside a class or struct.
#define ENGINE_NESTED_ENUM(Name, Underlying, ...) \
    ENGINE_ENUM_IMPL_(friend, Name, Underlying, false, __VA_ARGS__)
#define ENGINE_NESTED_FLAGS(Name, Underlying, ...)                 \
    ENGINE_ENUM_IMPL_(friend, Name, Underlying, true, __VA_ARGS__) \
    ENGINE_ENUM_FLAG_OPERATORS_(friend, Name)

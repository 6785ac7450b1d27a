#pragma once

// The JSON form of every enum declared with the macros of engine/reflect/EnumMacro.h: written as its
// number, read from a number, a numeric text ("1") or a name (raises std::invalid_argument otherwise).
//
// Enum headers stay free of nlohmann: the macro's to_json/from_json only forward to EnumJsonCodec,
// which is declared there and defined here. engine/json/Json.h includes this header, so every unit
// that converts through Engine::Json agrees; a unit that reaches nlohmann some other way fails to
// compile at its first enum conversion (incomplete codec) instead of quietly taking nlohmann's own
// number-only enum conversion, which would give two definitions of one serializer across the program.

#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <type_traits>

#include "engine/reflect/EnumMacro.h"

namespace Engine {

namespace EnumJsonDetail {
// The error names the type and a bounded excerpt of the value.
[[noreturn]] void ThrowNotConvertible(const nlohmann::ordered_json& json, std::string_view typeName);
[[noreturn]] void ThrowNotConvertible(const nlohmann::json& json, std::string_view typeName);
}  // namespace EnumJsonDetail

template <ReflectedEnum E, class BasicJson>
E EnumFromJson(const BasicJson& json) {
    using U = std::underlying_type_t<E>;
    if (json.is_number_unsigned()) {
        const auto v = json.template get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<U>::max()))
            return static_cast<E>(static_cast<U>(v));
    } else if (json.is_number_integer()) {
        const auto v = json.template get<std::int64_t>();
        const bool fits = std::is_signed_v<U>
                              ? v >= static_cast<std::int64_t>(std::numeric_limits<U>::min()) &&
                                    v <= static_cast<std::int64_t>(std::numeric_limits<U>::max())
                              : v >= 0 && static_cast<std::uint64_t>(v) <=
                                              static_cast<std::uint64_t>(std::numeric_limits<U>::max());
        if (fits) return static_cast<E>(static_cast<U>(v));
    } else if (json.is_string()) {
        if (auto v = TryParseEnum<E>(json.template get_ref<const typename BasicJson::string_t&>())) return *v;
    }
    EnumJsonDetail::ThrowNotConvertible(json, EnumTypeName<E>());
}

template <class BasicJson>
struct EnumJsonCodec {
    template <ReflectedEnum E>
    static void Write(BasicJson& json, E value) {
        json = ToUnderlying(value);
    }
    template <ReflectedEnum E>
    static void Read(const BasicJson& json, E& value) {
        value = EnumFromJson<E>(json);
    }
};

}  // namespace Engine

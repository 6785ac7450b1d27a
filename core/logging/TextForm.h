/*
 * Turns a value of nearly any type into log text, choosing one branch at compile time from the
 * value's type. The branches are tried from top to bottom and the first match wins, so their order
 * is part of the behaviour. Pointers and optionals are unwrapped by calling TextForm again on what
 * they hold.
 */
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/numbers/NumberFormat.h"
#include "engine/reflect/EnumMacro.h"

namespace Common {

// Satisfied when a const value has a ToString whose result converts to std::string.
template <class T>
concept HasToStringMember = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// The text a log line shows for a value, as the managed runtime wrote it: "True"/"False", invariant
// numbers, enum member names, the pointee of a pointer and nothing for an absent value.
template <class T>
std::string TextForm(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        if constexpr (std::is_pointer_v<V>) {
            // A string_view built from a null character pointer is undefined behaviour, so null is
            // turned into empty text first.
            if (value == nullptr) return {};
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, bool>) {
        // Has to precede the integral branch, since bool is an integral type too.
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<V>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
        return Engine::Numbers::Format(value);
    } else if constexpr (Engine::ReflectedEnum<V>) {
        return Engine::ToString(value);
    } else if constexpr (std::is_base_of_v<std::exception, V>) {
        return value.what();
    } else if constexpr (HasToStringMember<V>) {
        return value.ToString();
    } else if constexpr (requires {
                             value == nullptr;
                             *value;
                         }) {
        if (value == nullptr) return {};
        // Recursion applies the same rules to the pointee: a shared pointer to true gives "True".
        return TextForm(*value);
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        if (!value.has_value()) return {};
        return TextForm(*value);
    } else {
        // The last resort needs a formatter known to fmt; a type without one does not compile.
        return fmt::format("{}", value);
    }
}

}  // namespace Common

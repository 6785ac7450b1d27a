#pragma once

// Object mapping for records: each member is written under its JSON name in declaration order, and
// read back with the record's own defaults for missing members.
//
//   struct RewardInfo { std::string rewardKey; int amount = 0; std::optional<long long> step; };
//   ENGINE_JSON_OBJECT(RewardInfo, (rewardKey, "rewardKey"), (amount, "amount"), (step, "step"))
//
//   class Secret { ... ENGINE_JSON_OBJECT_INTRUSIVE(Secret, (value_, "value")) };   // private members
//   ENGINE_JSON_OBJECT_IGNORE_CASE(Legacy, (name, "Name"))    // member names matched ignoring case
//
// Rules: an empty optional (or null pointer) is left out when writing; a missing member keeps the
// default; a null member empties an optional, pointer, text or container and is an error for a number,
// a bool or an enum; integers must be whole and in range. A non-object raises. Works with both
// Engine::Json and nlohmann::json.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonRead.h"
#include "engine/reflect/Preprocessor.h"

namespace Engine::JsonObject {

namespace Detail {
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::unique_ptr<T>> : std::true_type {};

inline bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
}  // namespace Detail

template <class BasicJson>
void RequireObject(const BasicJson& json) {
    if (!json.is_object()) throw std::invalid_argument("Expected a JSON object, got " + JsonExcerpt(json));
}

// The member's value, or null when absent.
template <class BasicJson>
const BasicJson* Find(const BasicJson& json, std::string_view name) {
    if (!json.is_object()) return nullptr;
    const auto it = json.find(name);
    return it == json.end() ? nullptr : &*it;
}

// As Find, ignoring ASCII case; an exact match wins, else the first that matches ignoring case.
template <class BasicJson>
const BasicJson* FindIgnoreCase(const BasicJson& json, std::string_view name) {
    if (const auto* exact = Find(json, name)) return exact;
    if (!json.is_object()) return nullptr;
    for (auto it = json.begin(); it != json.end(); ++it)
        if (Detail::EqualsIgnoreAsciiCase(it.key(), name)) return &*it;
    return nullptr;
}

template <class BasicJson, class T>
void Write(BasicJson& json, std::string_view name, const T& value) {
    if constexpr (Detail::IsNullable<T>::value) {
        if (!value) return;
    }
    json[std::string(name)] = value;
}

// Converts one present member value into `value`.
template <class BasicJson, class T>
void ReadValue(const BasicJson& member, std::string_view name, T& value) {
    if (member.is_null()) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            throw std::invalid_argument("null is not a valid value for \"" + std::string(name) + "\"");
        } else {
            value = T{};
            return;
        }
    }
    if constexpr (std::is_arithmetic_v<T>)
        value = FromJsonValue<T>(member);
    else
        value = member.template get<T>();
}

template <class BasicJson, class T>
void Read(const BasicJson& json, std::string_view name, T& value) {
    if (const auto* member = Find(json, name)) ReadValue(*member, name, value);
}

template <class BasicJson, class T>
void ReadIgnoreCase(const BasicJson& json, std::string_view name, T& value) {
    if (const auto* member = FindIgnoreCase(json, name)) ReadValue(*member, name, value);
}

}  // namespace Engine::JsonObject

#define ENGINE_JSON_WRITE_(object, item) ENGINE_JSON_WRITE_I_(object, ENGINE_PP_UNPAREN(item))
#define ENGINE_JSON_WRITE_I_(...) ENGINE_JSON_WRITE_II_(__VA_ARGS__)
#define ENGINE_JSON_WRITE_II_(object, member, name) ::Engine::JsonObject::Write(json, name, object.member);

#define ENGINE_JSON_READ_(object, item) ENGINE_JSON_READ_I_(object, ENGINE_PP_UNPAREN(item))
#define ENGINE_JSON_READ_I_(...) ENGINE_JSON_READ_II_(__VA_ARGS__)
#define ENGINE_JSON_READ_II_(object, member, name) ::Engine::JsonObject::Read(json, name, object.member);

#define ENGINE_JSON_READ_CI_(object, item) ENGINE_JSON_READ_CI_I_(object, ENGINE_PP_UNPAREN(item))
#define ENGINE_JSON_READ_CI_I_(...) ENGINE_JSON_READ_CI_II_(__VA_ARGS__)
#define ENGINE_JSON_READ_CI_II_(object, member, name) \
    ::Engine::JsonObject::ReadIgnoreCase(json, name, object.member);

#define ENGINE_JSON_OBJECT_IMPL_(Spec, ReadItem, Type, ...)                                   \
    template <class BasicJson,                                                                \
              std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0> \
    Spec void to_json(BasicJson& json, const Type& value) {                                   \
        json = BasicJson::object();                                                           \
        ENGINE_PP_FOR_EACH_CTX(ENGINE_JSON_WRITE_, value, __VA_ARGS__)                        \
    }                                                                                         \
    template <class BasicJson,                                                                \
              std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0> \
    Spec void from_json(const BasicJson& json, Type& value) {                                 \
        ::Engine::JsonObject::RequireObject(json);                                            \
        ENGINE_PP_FOR_EACH_CTX(ReadItem, value, __VA_ARGS__)                                  \
    }

// At namespace scope, next to the type (public members).
#define ENGINE_JSON_OBJECT(Type, ...) ENGINE_JSON_OBJECT_IMPL_(inline, ENGINE_JSON_READ_, Type, __VA_ARGS__)
#define ENGINE_JSON_OBJECT_IGNORE_CASE(Type, ...) \
    ENGINE_JSON_OBJECT_IMPL_(inline, ENGINE_JSON_READ_CI_, Type, __VA_ARGS__)
// Inside the class (reaches private members).
#define ENGINE_JSON_OBJECT_INTRUSIVE(Type, ...) \
    ENGINE_JSON_OBJECT_IMPL_(friend, ENGINE_JSON_READ_, Type, __VA_ARGS__)

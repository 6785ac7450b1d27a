#pragma once

// The system's JSON type: nlohmann's ordered variant, so that objects keep their member order
// (records are written in declaration order, and text compared or sent byte for byte stays stable).
// Converters for our own types are best written as templates over the JSON type, or against
// Engine::Json; nlohmann's NLOHMANN_DEFINE_* macros only serve nlohmann::json, so use
// ENGINE_JSON_OBJECT (engine/json/JsonObject.h) instead.
//
// This header also teaches nlohmann std::optional (empty <-> null), std::shared_ptr (empty <-> null,
// otherwise the pointee) and the engine's reflected enums (engine/reflect/EnumJson.h). Include it
// (directly or through another engine/json header) wherever such values are converted, so that every
// translation unit agrees.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/reflect/EnumJson.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// Compact, stable text: members in their order, shortest round-trip numbers, invalid UTF-8
// replaced rather than thrown on.
std::string ToJsonText(const Json& json);

// Indented text for people (logs, debug panels, files meant to be read).
std::string ToPrettyJsonText(const Json& json, int indent = 2);

}  // namespace Engine

namespace nlohmann {

template <class T>
struct adl_serializer<std::optional<T>> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const std::optional<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, std::optional<T>& value) {
        if (json.is_null())
            value.reset();
        else
            value = json.template get<T>();
    }
};

template <class T>
struct adl_serializer<std::shared_ptr<T>> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const std::shared_ptr<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, std::shared_ptr<T>& value) {
        if (json.is_null())
            value.reset();
        else
            value = std::make_shared<T>(json.template get<T>());
    }
};

}  // namespace nlohmann

#pragma once

// Converters of a type for both of nlohmann's JSON types (the asset loader reads nlohmann::json, our
// own code Engine::Json), declared in a light header and defined in the type's .cpp:
//
//   // Vector2Json.h                              // Vector2Json.cpp
//   ENGINE_DECLARE_JSON_CONVERTERS(Vector2)       template <class J> void Write(J& json, const Vector2& v);
//                                                 template <class J> void Read(const J& json, Vector2& v);
//                                                 ENGINE_DEFINE_JSON_CONVERTERS(Vector2, Write, Read)
//
// Both inside the type's namespace, so that nlohmann finds them.

#include <nlohmann/json_fwd.hpp>

#define ENGINE_DECLARE_JSON_CONVERTERS(Type)                       \
    void to_json(nlohmann::json& json, const Type& value);         \
    void to_json(nlohmann::ordered_json& json, const Type& value); \
    void from_json(const nlohmann::json& json, Type& value);       \
    void from_json(const nlohmann::ordered_json& json, Type& value);

// `write` and `read` are function templates over the JSON type.
#define ENGINE_DEFINE_JSON_CONVERTERS(Type, write, read)             \
    void to_json(nlohmann::json& json, const Type& value) {          \
        write(json, value);                                          \
    }                                                                \
    void to_json(nlohmann::ordered_json& json, const Type& value) {  \
        write(json, value);                                          \
    }                                                                \
    void from_json(const nlohmann::json& json, Type& value) {        \
        read(json, value);                                           \
    }                                                                \
    void from_json(const nlohmann::ordered_json& json, Type& value) { \
        read(json, value);                                           \
    }

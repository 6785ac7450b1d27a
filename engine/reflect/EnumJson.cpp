/*
 * Builds and throws the error for a JSON value that cannot become an enum.
 */
#include "engine/reflect/EnumJson.h"

#include <stdexcept>
#include <string>

#include "engine/json/JsonExcerpt.h"

namespace Engine::EnumJsonDetail {

namespace {
// Both overloads below forward here, so ordered and plain documents get the same message.
template <class BasicJson>
[[noreturn]] void Throw(const BasicJson& json, std::string_view typeName) {
    throw std::invalid_argument("Could not convert " + JsonExcerpt(json) + " to " + std::string(typeName));
}
}  // namespace

void ThrowNotConvertible(const nlohmann::ordered_json& json, std::string_view typeName) {
    Throw(json, typeName);
}

void ThrowNotConvertible(const nlohmann::json& json, std::string_view typeName) {
    Throw(json, typeName);
}

}  // namespace Engine::EnumJsonDetail

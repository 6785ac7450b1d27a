#pragma once

// Reading a text member that may be left empty in data (null or absent stands for no text): the form of
// names and terms that assets refer to.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonExcerpt.h"

namespace Engine {

// The text of a JSON string, "" for null; raises std::invalid_argument naming `kind` for anything else.
template <class BasicJson>
std::string TextOrEmptyFromJson(const BasicJson& json, std::string_view kind) {
    if (json.is_null()) return {};
    if (!json.is_string())
        throw std::invalid_argument("JSON value " + JsonExcerpt(json) + " is not a " + std::string(kind));
    return json.template get<std::string>();
}

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonObject.h"

namespace GameSystem::RevovaZevuvi {

// A list of texts that a settings asset can hold as a dictionary value.
struct StringArrayContainer {
    std::vector<std::string> strings;

    bool operator==(const StringArrayContainer&) const = default;
};

ENGINE_JSON_OBJECT(StringArrayContainer, (strings, "strings"))

}  // namespace GameSystem::RevovaZevuvi

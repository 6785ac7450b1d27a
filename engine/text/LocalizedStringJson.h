#pragma once

// A localized string is written as its term, and none as "". Reading takes a text or null (none);
// anything else raises std::invalid_argument.

#include "engine/json/JsonConverters.h"
#include "engine/text/LocalizedString.h"

namespace Engine {

ENGINE_DECLARE_JSON_CONVERTERS(LocalizedString)

}  // namespace Engine

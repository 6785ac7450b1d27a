#pragma once

// A template reference is written as the template's name, and none as "". Reading takes a text or
// null (none); anything else raises std::invalid_argument.

#include "engine/json/JsonConverters.h"
#include "engine/objects/TemplateRef.h"

namespace Engine {

ENGINE_DECLARE_JSON_CONVERTERS(TemplateRef)

}  // namespace Engine

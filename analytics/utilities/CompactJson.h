#pragma once

#include <string>

#include "engine/json/Json.h"

namespace Kelmwick::Pondmetrics::Utilities {

// Appends exactly the text Engine::ToJsonText gives for `value`, into a buffer whose capacity is
// reused: members are written by the engine's field writers, which pass plain text over in runs
// where the library escapes character by character. What only the library writes (invalid UTF-8 to
// replace, binary values) goes through it.
void AppendCompactJson(const Engine::Json& value, std::string& out);

}  // namespace Kelmwick::Pondmetrics::Utilities

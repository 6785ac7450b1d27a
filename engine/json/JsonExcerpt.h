#pragma once

// A short, bounded text of a JSON value for error lines. A whole value can be huge or deeply nested,
// and error texts must stay small and never recurse through it: the walk is iterative and stops as
// soon as the excerpt is full ("..." marks the cut).

#include <cstddef>
#include <string>

#include "engine/json/Json.h"

namespace Engine {

inline constexpr std::size_t kJsonExcerptChars = 120;

std::string JsonExcerpt(const Json& json, std::size_t maxChars = kJsonExcerptChars);
std::string JsonExcerpt(const nlohmann::json& json, std::size_t maxChars = kJsonExcerptChars);

}  // namespace Engine

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine::Numbers {

// Invariant-culture parsing of untrusted text. Leading and trailing white space and one leading
// sign are allowed; anything else that is not part of the number (group separators, a second
// point, trailing letters) makes the parse fail. Integers fail on overflow.
std::optional<int32_t> TryParseInt32(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
// Digits with an optional '.' fraction and an optional exponent ("1.5e3"), or "Infinity",
// "-Infinity", "NaN" (any case). A magnitude beyond the type fails; one too small to represent gives 0.
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

}  // namespace Engine::Numbers

#pragma once

#include <string>
#include <string_view>

namespace Engine::Crypto {

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);
// The text with every invalid sequence replaced by U+FFFD, as the managed runtime's decoder reads
// bytes into text (one replacement per maximal invalid subpart).
std::string ReplaceInvalidUtf8(std::string_view text);

}  // namespace Engine::Crypto

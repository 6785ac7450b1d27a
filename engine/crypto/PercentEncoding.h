#pragma once

#include <string>
#include <string_view>

namespace Engine::Crypto {

// Percent-encoding of the text's UTF-8 bytes for a URL component (query values, mailto subjects):
// letters, digits and "-_.~" stay, every other byte becomes "%XX" (upper-case hex), and a space
// becomes "%20" (never "+", which some mail clients would show literally).
std::string PercentEncode(std::string_view text);

}  // namespace Engine::Crypto

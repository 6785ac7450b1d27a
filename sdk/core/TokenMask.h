#pragma once

#include <string>
#include <string_view>

namespace Kelmwick::DaduzidozURE::Core {

inline constexpr std::string_view kTokenMask = "****";

// A secret token as it may be shown or logged: "****" followed by its last four characters, or only
// "****" when it has four or fewer (an empty token stays empty).
std::string MaskToken(std::string_view token);

}  // namespace Kelmwick::DaduzidozURE::Core

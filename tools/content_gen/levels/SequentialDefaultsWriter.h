#pragma once

#include <string>
#include <string_view>

namespace ContentGen {

// The generated source with the level order's remote defaults: the order verbatim and the play-time
// records as JSON text.
inline constexpr std::string_view kSequentialDefaultsHeaderPath =
    "gameplay/level/SequentialRemoteConfigDefaults.h";
std::string BuildSequentialDefaultsHeader();

}  // namespace ContentGen

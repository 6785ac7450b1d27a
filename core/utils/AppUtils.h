#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/EnumMacro.h"
#include "engine/time/DateTime.h"

namespace GameSystem::Common {

// Small helpers every layer shares: the one rule for showing currency amounts, the support mail link and
// the next local midnight. The reward grants that need the features and the level live in RewardGrants.
class AppUtils {
public:
    ENGINE_NESTED_ENUM(DisplayOption, int32_t, (None, 0), (Dot, 1), (Comma, 2), (Abbreviation, 3),
                       (Number, 4))

    // The counter text of a value, in the invariant culture: plain (None, and 0 whatever the option),
    // as a 32-bit number (Number: clamped into that range), grouped with "," (Comma) or "." (Dot and any
    // unmapped option), or abbreviated with K, M or B (Abbreviation).
    static std::string ToDifferentDisplayOption(int64_t value, DisplayOption option);

    // The text percent-encoded for a link, a space as "%20".
    static std::string MyEscapeURL(std::string_view text);
    // Opens "mailto:" with the addresses joined by ",", the subject and the body; refuses an empty list
    // (or a single empty address) with an error line.
    static void SendMail(std::string_view subject, std::string_view body,
                         std::span<const std::string> addresses);

    // The next local midnight.
    static Engine::DateTime GetTimeUntilNextDay();
};

}  // namespace GameSystem::Common

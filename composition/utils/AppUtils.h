#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/data/DiffReasons.h"
#include "core/data/EconomyEnums.h"
#include "core/data/rewards/RevovaZevuviRewardType.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/time/DateTime.h"

namespace GameSystem::Common {

// Small helpers many screens and features share: counter texts, the support mail link, the next local
// midnight, and granting an avatar or a booster reward through the economy signals.
class AppUtils {
public:
    ENGINE_NESTED_ENUM(DisplayOption, int32_t, (None, 0), (Dot, 1), (Comma, 2), (Abbreviation, 3),
                       (Number, 4))

    // The counter text of a value, in the invariant culture: plain (None, and 0 whatever the option),
    // as a 32-bit number (Number: throws std::overflow_error outside that range), grouped with ","
    // (Comma) or "." (Dot and any unmapped option), or abbreviated with K, M or B (Abbreviation).
    static std::string ToDifferentDisplayOption(int64_t value, DisplayOption option);

    // The text percent-encoded for a link, a space as "%20".
    static std::string MyEscapeURL(std::string_view text);
    // Opens "mailto:" with the addresses joined by ",", the subject and the body; refuses an empty list
    // (or a single empty address) with an error line.
    static void SendMail(std::string_view subject, std::string_view body,
                         std::span<const std::string> addresses);

    // The next local midnight.
    static Engine::DateTime GetTimeUntilNextDay();

    // Grants the avatar when the profile record lists it as still locked; else nothing.
    static void UnlockAvatar(int32_t avatarId);
    // Grants a booster reward (hints, rockets, or unlimited-live minutes) and announces it; None grants
    // nothing. Never throws: a failure is logged.
    static void RewardAddConsumable(RevovaZevuvi::Reward::RevovaZevuviRewardType rewardType,
                                    Enum::DiffReasonAction diffReasonAction, int32_t amount);
    // The consumable a booster reward grants; empty for a reward that is no booster.
    static std::optional<Enum::ConsumableItemType> ConsumableItemOf(
        RevovaZevuvi::Reward::RevovaZevuviRewardType rewardType);
};

}  // namespace GameSystem::Common

/*
 * Reads a reward type and an amount from one option text, split at the colon, and throws
 * std::invalid_argument for whatever does not fit.
 */
#include "app/RewardClaimOption.h"

#include <stdexcept>
#include <string>

#include "app/OptionRange.h"

namespace Game {

namespace {

using GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType;

// The option's own names for the three booster rewards.
RevovaZevuviRewardType TypeNamed(std::string_view name) {
    // The match is exact and case-sensitive, so "Rocket" is refused.
    if (name == "hint") return RevovaZevuviRewardType::Hint;
    if (name == "rocket") return RevovaZevuviRewardType::Rocket;
    if (name == "unlimited_live") return RevovaZevuviRewardType::UnlimitedLive;
    throw std::invalid_argument("'" + std::string(name) + "' is not hint, rocket or unlimited_live");
}

}  // namespace

RewardClaimOption RewardClaimOption::Parse(std::string_view text) {
    // Splits at the first colon: "rocket:3:1" leaves "3:1" as the amount, which Count refuses.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("'" + std::string(text) + "' is not TYPE:N (e.g. rocket:3)");
    // The name is checked before the amount, so "gold:0" is reported for its name.
    const RevovaZevuviRewardType type = TypeNamed(text.substr(0, colon));
    return RewardClaimOption{.type = type, .amount = OptionRange::Count(text.substr(colon + 1), kMaxAmount)};
}

}  // namespace Game

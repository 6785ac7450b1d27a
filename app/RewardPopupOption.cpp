/*
 * Turns a comma-separated reward list into typed rewards, item by item: each is cut at its first
 * colon, the left part picks the type and the right part goes through the shared count check. The
 * first bad item ends the parse with an exception, so the caller gets the whole list or nothing.
 */
#include "app/RewardPopupOption.h"

#include <stdexcept>
#include <string>

#include "app/OptionRange.h"
#include "engine/text/Text.h"

namespace Game {

namespace {

using GameSystem::Enum::ConsumableItemType;

// The option's own names for the three consumables.
ConsumableItemType TypeNamed(std::string_view name) {
    if (name == "gold") return ConsumableItemType::Gold;
    if (name == "hint") return ConsumableItemType::Hint;
    if (name == "rocket") return ConsumableItemType::Rocket;
    throw std::invalid_argument("'" + std::string(name) + "' is not gold, hint or rocket");
}

RewardPopupOption::Reward RewardNamed(std::string_view item) {
    const size_t colon = item.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("'" + std::string(item) + "' is not TYPE:N (e.g. gold:50)");
    // The type is checked before the amount, so "lives:0" is reported for its type.
    const ConsumableItemType type = TypeNamed(item.substr(0, colon));
    return {.type = type,
            .amount = OptionRange::Count(item.substr(colon + 1), RewardPopupOption::kMaxAmount)};
}

}  // namespace

RewardPopupOption RewardPopupOption::Parse(std::string_view text) {
    RewardPopupOption option;
    for (const std::string& item : Engine::Text::Split(text, ",")) {
        option.rewards.push_back(RewardNamed(item));
        // Checked after the push: nine items pass, and the tenth raises before a later one is
        // read.
        if (option.rewards.size() > kMaxRewards)
            throw std::invalid_argument("more than " + std::to_string(kMaxRewards) + " rewards");
    }
    return option;
}

}  // namespace Game

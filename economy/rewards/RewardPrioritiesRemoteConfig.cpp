/*
 * Turns the remote text into group keys and falls back to the built-in text, with an error line,
 * when parsing fails.
 */
#include "economy/rewards/RewardPrioritiesRemoteConfig.h"

#include <optional>

#include "core/logging/AppLog.h"
#include "engine/json/JsonParse.h"

namespace UI::RewardControllers {

RewardPriorities RewardPrioritiesRemoteConfig::Priorities() {
    const std::string text = RewardPrioritiesConfigJson.Get();
    // Stays as the reason if parsing fails without reporting a line; otherwise the last line
    // reported replaces it.
    std::string fault = "the text is empty";
    std::optional<RewardPriorities> parsed =
        Engine::TryParseJsonAs<RewardPriorities>(text, [&fault](const std::string& line) { fault = line; });
    if (parsed) return *parsed;
    ::Common::AppLog::Error("Reward priorities unreadable, the built-in ones are used: " + fault,
                            "RewardPriorities");
    return BuiltInPriorities();
}

RewardPriorities RewardPrioritiesRemoteConfig::BuiltInPriorities() {
    // Reads the default, not the current text, so a bad remote value can't affect it.
    return Engine::ParseJson(RewardPrioritiesConfigJson.Default()).get<RewardPriorities>();
}

}  // namespace UI::RewardControllers

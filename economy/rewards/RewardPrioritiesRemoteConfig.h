#pragma once

#include <string>
#include <string_view>

#include "economy/rewards/RewardPriorities.h"
#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace UI::RewardControllers {

// The reward run's group keys, as one JSON text.
struct RewardPrioritiesRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<RewardPrioritiesRemoteConfig> {
    static constexpr std::string_view FullName = "UI.RewardControllers.RewardPrioritiesRemoteConfig";

    ENGINE_FIELD(
        std::string, RewardPrioritiesConfigJson,
        R"({"LevelEndLevelProgress":0, "LevelEndStarProgress":0, "LevelEndTournamentRank":0, )"
        R"("LevelEndGold":4, "LevelEndHealth":5, "LevelEndPiggyBank":0, "ProgressiveEventFillBar":6, )"
        R"("ProgressiveEventGold":7, "ProgressiveEventHealth":8, "OtherSourceGold":9, "OtherSourceHealth":10})",
        Engine::Member::Length(0, 4096));

    // The keys parsed afresh from the current text. An empty or unreadable text gives the built-in
    // keys, with an error line: without keys no reward could be queued.
    static RewardPriorities Priorities();
    // The keys of the built-in text.
    static RewardPriorities BuiltInPriorities();
};

}  // namespace UI::RewardControllers

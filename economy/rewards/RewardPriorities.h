#pragma once

#include <cstdint>

#include "engine/json/JsonObject.h"

namespace UI::RewardControllers {

// The reward run's group key of each kind of reward, by the reason it was granted for. Lower keys play
// first; a negative key drops the reward. A member missing from the text reads as 0.
struct RewardPriorities {
    int32_t LevelEndLevelProgress = 0;
    int32_t LevelEndStarProgress = 0;
    int32_t LevelEndTournamentRank = 0;
    int32_t LevelEndGold = 0;
    int32_t LevelEndHealth = 0;
    int32_t LevelEndPiggyBank = 0;
    int32_t ProgressiveEventFillBar = 0;
    int32_t ProgressiveEventGold = 0;
    int32_t ProgressiveEventHealth = 0;
    int32_t OtherSourceGold = 0;
    int32_t OtherSourceHealth = 0;

    bool operator==(const RewardPriorities&) const = default;
};

ENGINE_JSON_OBJECT(RewardPriorities, (LevelEndLevelProgress, "LevelEndLevelProgress"),
                   (LevelEndStarProgress, "LevelEndStarProgress"),
                   (LevelEndTournamentRank, "LevelEndTournamentRank"), (LevelEndGold, "LevelEndGold"),
                   (LevelEndHealth, "LevelEndHealth"), (LevelEndPiggyBank, "LevelEndPiggyBank"),
                   (ProgressiveEventFillBar, "ProgressiveEventFillBar"),
                   (ProgressiveEventGold, "ProgressiveEventGold"),
                   (ProgressiveEventHealth, "ProgressiveEventHealth"), (OtherSourceGold, "OtherSourceGold"),
                   (OtherSourceHealth, "OtherSourceHealth"))

}  // namespace UI::RewardControllers

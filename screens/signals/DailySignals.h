#pragma once

#include "core/signals/ASignal.h"
#include "engine/Forward.h"
#include "screens/Forward.h"

// The daily challenge and the weekly daily reward.
namespace Common {

// A day of the daily-challenge calendar was selected; the cell outlives the dispatch.
VANTOR_SIGNAL(Common, DailyChallengeLevelSelected, UI::Popups::DailyChallenge::DailyChallengeUILevel*);
// Start the daily-challenge level of the given date.
VANTOR_SIGNAL(Common, StartDailyChallengeLevel, Engine::DateTime);
// A daily-challenge level ended; whether it was won.
VANTOR_SIGNAL(Common, DailyChallengeLevelFinished, bool);
VANTOR_SIGNAL(Common, DailyChallengeRewardClaimed);
VANTOR_SIGNAL(Common, WeeklyDailyRewardClaimed);
// The weekly daily reward's state changed.
VANTOR_SIGNAL(Common, DailyRewardRefreshed);

}  // namespace Common

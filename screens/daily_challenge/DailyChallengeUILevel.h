#pragma once

namespace UI::Popups::DailyChallenge {

// A day cell of the daily-challenge calendar (a component). Declared ahead so that the calendar's
// selection signal can name it; the calendar popup defines it.
class DailyChallengeUILevel;

}  // namespace UI::Popups::DailyChallenge

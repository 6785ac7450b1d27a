#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace UI::Buttons {

// The identity a game button reports on a click; the screen manager opens a screen for many of them, and
// the member names are the click texts of analytics.
ENGINE_ENUM(CustomButtonType, int32_t, (None, 0), (Settings, 1), (LevelSucceedButton, 2), (InGameRetry, 3),
            (PlayButton, 4), (StarFloatingButton, 5), (TournamentFloatingButton, 6),
            (PiggyBankFloatingButton, 7), (LevelFloatingButton, 8), (CreateProfile, 9), (Share, 10),
            (DailyReward, 11), (NoAdsButton, 12), (Wheel, 13), (ProgressiveEvent, 14),
            (CurrencyPanelGoldHud, 15), (PiggyBankPurchaseButton, 16), (WheelFreeSpin, 17), (WheelRvSpin, 18),
            (TournamentClaimReward, 19), (Continue, 20), (Languages, 21), (NextLevelButton, 22),
            (NotificationAllow, 23), (NotificationDeny, 24), (CurrencyPanelHealthHud, 25),
            (RaceFloatingButton, 26), (DailyChallengeButton, 27), (CollectionButton, 28),
            (DailyTaskButton, 29), (WinStreakEvent, 30))

}  // namespace UI::Buttons

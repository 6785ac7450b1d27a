#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace UI {

// The screens of the frame. A screen is known by the member name of its id, which is also the name of its
// template; code compares and maps ids by value, so the values are fixed (13, 37 and 52 to 69 are unused).
// StorePanel is the paged menu's store page: its template registers under that name like the other pages.
ENGINE_ENUM(ScreenId, int32_t, (None, 0), (GameplayWindow, 1), (LevelSuccessPopup, 2), (FinishFailPopup, 3),
            (SettingsPopup, 4), (NavigationPanel, 5), (CurrencyPanel, 6), (FirstDummyPanel, 7),
            (HomePanel, 8), (ThirdDummyPanel, 9), (LevelChestPopup, 10), (StarChestPopup, 11),
            (TournamentPopup, 12), (PlayerNoHealthPopup, 14), (PiggyBankPopup, 15), (DailyRewardPopup, 16),
            (PreRatingPopup, 17), (ProfileCreatePopup, 18), (WheelPopup, 19), (WheelRewardPopup, 20),
            (WaitingForPurchasePopup, 21), (StoreNeedGoldPopup, 22), (StoreOutOfStockPopup, 23),
            (StoreConnectionLostPopup, 24), (PurchaseCompletedPopup, 25), (PurchaseCancelledPopup, 26),
            (NotificationPermissionRequestPopup, 27), (ProgressiveEventChallengePopup, 28),
            (LoadingWindow, 29), (OpeningChestPopup, 30), (LanguagesPopup, 31), (TournamentJoinablePopup, 32),
            (LimitedOfferPopup, 33), (FinishFailRedirectPopup, 34), (FinishFailOutOfLivesPopup, 35),
            (ConnectionLostPopup, 36), (GenericRewardPopup, 38), (PiggyBreakPopup, 39), (MoreLivesPopup, 40),
            (RaceJoinablePopup, 41), (RacePopup, 42), (HomeWindow, 43), (FourthDummyPanel, 44),
            (DailyChallengePopup, 45), (ConfirmationPopup, 46), (CollectionInfoPopup, 47),
            (CollectionProgressPanel, 48), (CollectionPopup, 49), (ProgressPanel, 50), (DailyTaskPopup, 51),
            (RewardClaimPopup, 70), (StoreArea, 71), (StorePopup, 72), (BuyBoosterPopup, 73),
            (FeatureLockedInformationPanel, 74), (StorePanel, 75), (NoAdsPopup, 999), (UpdateRequiredPopup, 1000),
            (LoadingPopup, 1001), (BannerPanel, 1002), (WinStreakJoinablePopup, 1003),
            (WinStreakSuccessPopup, 1004), (WinStreakPopup, 1005), (WinStreakMatchingPopup, 1006),
            (AdBreakPopup, 1007))

}  // namespace UI

/*
 * Drives the hint-selling popup through its buttons and checks what leaves it, and in what order.
 * Openings, closings, economy signals and the opener's callback all land as strings in one log,
 * which TakeSent empties, so each check sees just what came since the last one. A test sets the
 * gold, the ad's outcome or the grant's result first, then presses, then steps time when an ad has
 * to answer.
 */
#include "screens/popups/shared/BuyBoosterPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "screens/popups/shared/BuyBoosterPopupProps.h"
#include "screens/popups/shared/SharedPopupsTestFixture.h"
#include "ui/ads/StandInRewardedAds.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Popups::Shared {
namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using SDKBinding::Ads::StandInAdOutcome;
using Testing::Interactable;
using Testing::Shown;
using Testing::Strings;
using Testing::Text;

class BuyBoosterPopupTest : public Testing::SharedPopupsTest {
protected:
    void OpenPopup() {
        // The callback writes to the same log as the signals, so its place between the earn
        // request and the announcement can be compared.
        Open("BuyBoosterPopup", std::make_shared<BuyBoosterPopupProps>([this](int32_t hints) {
                 sent.push_back("close action " + std::to_string(hints));
             }));
        // Takes the opening entry out of the log; an entry left over from an earlier step would
        // fail here.
        EXPECT_EQ(TakeSent(), Strings{"opened BuyBoosterPopup"});
    }
    BuyBoosterPopup& Popup() const {
        return Testing::SharedPopupsTest::Popup<BuyBoosterPopup>("BuyBoosterPopup");
    }
};

TEST_F(BuyBoosterPopupTest, OpeningShowsThePacksThePriceAndTheGoldAndOffersTheAdOnlyWithinTodaysAllowance) {
    SetGold(1234);
    OpenPopup();
    EXPECT_EQ(Text("BuyBoosterPopup/BuyButton/AmountText"), "Get <size=120%>x3</size>");
    EXPECT_EQ(Text("BuyBoosterPopup/BuyButton/CostText"), "300");
    EXPECT_EQ(Text("BuyBoosterPopup/WatchAdButton/AmountText"), "Get <size=120%>x1</size>");
    // The widget groups thousands with a point, so 1234 reads "1.234".
    EXPECT_EQ(Text("BuyBoosterPopup/CurrencyWidget/AmountText"), "1.234");
    EXPECT_TRUE(Shown("BuyBoosterPopup/WatchAdButton"));

    // The allowance starts at 1, so one decrease leaves 0. The popup is then closed and opened
    // again, and the ad button is checked on that new opening.
    GlobalSaveData::DecreaseCoinEcoHintDailyRvLimit();
    Click("BuyBoosterPopup/CloseButton");
    EXPECT_EQ(TakeSent(), Strings{"closed BuyBoosterPopup"});
    OpenPopup();
    EXPECT_FALSE(Shown("BuyBoosterPopup/WatchAdButton")) << "the day's rewarded hints are used up";
    EXPECT_TRUE(Interactable("BuyBoosterPopup/BuyButton"));
}

TEST_F(BuyBoosterPopupTest, TheGoldBuySpendsTheCostGrantsThePackTellsTheOpenerAndCloses) {
    struct Case {
        const char* name;
        bool grantSucceeds;
        Strings sent;
    };
    const Case cases[] = {
        {"granted: the opener hears before the grant is announced",
         true,
         {"consumed Gold 300 buy_hint/buy_hint_currency", "earned Hint 3 buy_hint/buy_hint_currency",
          "close action 3", "given Hint 3 buy_hint/buy_hint_currency", "closed BuyBoosterPopup"}},
        {"refused: neither the opener nor the announcement",
         false,
         {"consumed Gold 300 buy_hint/buy_hint_currency", "earned Hint 3 buy_hint/buy_hint_currency",
          "closed BuyBoosterPopup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Decides how the grant is answered. On false the payment and the earn request are still
        // logged, but the two entries that depend on success are missing.
        grantSucceeds = c.grantSucceeds;
        // Exactly the cost, the lowest amount that still buys: 300 - 300 leaves 0. It is set in
        // each round because the round before spent it.
        SetGold(300);
        OpenPopup();
        Click("BuyBoosterPopup/BuyButton");
        EXPECT_EQ(TakeSent(), c.sent);
        EXPECT_EQ(Gold(), 0) << "exactly the cost is paid";
        EXPECT_FALSE(IsOpen("BuyBoosterPopup"));
    }
}

TEST_F(BuyBoosterPopupTest, TooLittleGoldOpensTheStoreWhosePurchaseTriesTheGoldBuyAgain) {
    // One below the cost of 300, the smallest shortfall there can be.
    SetGold(299);
    OpenPopup();
    Click("BuyBoosterPopup/BuyButton");
    EXPECT_EQ(TakeSent(), Strings{"store for BuyBoosterPopup"});
    EXPECT_EQ(Gold(), 299);
    EXPECT_TRUE(IsOpen("BuyBoosterPopup"));
    EXPECT_TRUE(Interactable("BuyBoosterPopup/BuyButton")) << "nothing is pending";

    // The store's purchase brought gold, then ran the action.
    SetGold(1000);
    // Stops the test when no action was handed to the store, since the next line calls it.
    ASSERT_TRUE(storePurchase);
    storePurchase();
    StepFrames(3);
    EXPECT_EQ(TakeSent(), (Strings{"consumed Gold 300 buy_hint/buy_hint_currency",
                                   "earned Hint 3 buy_hint/buy_hint_currency", "close action 3",
                                   "given Hint 3 buy_hint/buy_hint_currency", "closed BuyBoosterPopup"}));
    // 1000 - 300 = 700: the failed first try took nothing and the second paid once.
    EXPECT_EQ(Gold(), 700);

    // A purchase that completes after the popup left buys nothing.
    storePurchase();
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(BuyBoosterPopupTest, AWatchedAdGrantsItsHintsUsesTodaysAllowanceAndCloses) {
    // The 0 expected at the end proves one use only if the count starts at 1.
    ASSERT_EQ(GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit(), 1);
    OpenPopup();
    Click("BuyBoosterPopup/WatchAdButton");
    EXPECT_FALSE(Interactable("BuyBoosterPopup/WatchAdButton"));
    EXPECT_FALSE(Interactable("BuyBoosterPopup/BuyButton"));
    // Pressed again before the answer, however it is reached.
    Popup().BuyWithRewarded();
    // The player holds 300, enough for the pack, so it is the pending ad alone that keeps this
    // call from buying. The unchanged gold at the end confirms it.
    Popup().BuyWithCoin();
    StepSeconds(1.0f);
    // One show although the ad was asked for twice, by the click and by the direct call. It is an
    // assertion because the first entry is read next.
    ASSERT_EQ(ads->Shows().size(), 1u);
    EXPECT_EQ(ads->Shows()[0].Origin, SDKBinding::Ads::RewardedAdOrigin::hint);
    EXPECT_EQ(ads->Shows()[0].ScreenId, ScreenId::BuyBoosterPopup);
    EXPECT_EQ(TakeSent(), (Strings{"earned Hint 1 buy_hint/buy_hint_rewarded", "close action 1",
                                   "given Hint 1 buy_hint/buy_hint_rewarded", "closed BuyBoosterPopup"}));
    EXPECT_EQ(GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit(), 0);
    EXPECT_EQ(Gold(), 300);
}

TEST_F(BuyBoosterPopupTest, AnAdNotWatchedGrantsNothingAndGivesBothBuyButtonsBack) {
    ads->SetOutcome(StandInAdOutcome::closed_early);
    OpenPopup();
    Click("BuyBoosterPopup/WatchAdButton");
    StepSeconds(1.0f);
    EXPECT_TRUE(TakeSent().empty());
    // The allowance is used by a watched ad, not by a started one, so it is still 1.
    EXPECT_EQ(GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit(), 1);
    EXPECT_TRUE(Interactable("BuyBoosterPopup/BuyButton"));
    EXPECT_TRUE(Interactable("BuyBoosterPopup/WatchAdButton"));

    // With gold the player can still buy at once.
    Click("BuyBoosterPopup/BuyButton");
    // Just the last entry is compared; the full order of a gold buy has its own test.
    EXPECT_EQ(TakeSent().back(), "closed BuyBoosterPopup");
}

TEST_F(BuyBoosterPopupTest, ClosedWhileTheAdPlaysAWatchedAdStillGrantsItsHints) {
    OpenPopup();
    Click("BuyBoosterPopup/WatchAdButton");
    // Unlike the two buy buttons, the close button still works while the ad is pending.
    Click("BuyBoosterPopup/CloseButton");
    EXPECT_EQ(TakeSent(), Strings{"closed BuyBoosterPopup"});
    StepSeconds(1.0f);
    // There is no second closing entry: the popup had already left when the answer came.
    EXPECT_EQ(TakeSent(), (Strings{"earned Hint 1 buy_hint/buy_hint_rewarded", "close action 1",
                                   "given Hint 1 buy_hint/buy_hint_rewarded"}));
}

TEST_F(BuyBoosterPopupTest, TheCloseRequestClosesAnOpenPopupOnly) {
    // Sent while the popup is not open, the request must leave no trace in the log.
    Vantor::Utils::Signals::Get<UI::Common::CloseBuyBoosterPopup>().Dispatch();
    EXPECT_TRUE(TakeSent().empty());
    OpenPopup();
    Vantor::Utils::Signals::Get<UI::Common::CloseBuyBoosterPopup>().Dispatch();
    EXPECT_FALSE(IsOpen("BuyBoosterPopup"));
    EXPECT_EQ(TakeSent(), Strings{"closed BuyBoosterPopup"});
}

}  // namespace
}  // namespace UI::Popups::Shared

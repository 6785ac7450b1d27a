/*
 * Drives the two offer popups in a built frame with clicks and store answers, and checks the
 * enforcer that decides when the limited offer is forced on the player. The managers start first,
 * then the frame is built and a popup opened; the outcome is read from the open screens, the
 * recorded purchase requests and the count of hint refreshes. Waits of half a second give a popup
 * time to close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/AppState.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/buttons/IAPPriceButton.h"
#include "economy/offers/LimitedOfferRemoteConfig.h"
#include "economy/offers/LimitedOfferSaveData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/LocalizedLabel.h"
#include "screens/popups/offers/LimitedOfferPopup.h"
#include "screens/popups/offers/LimitedOfferPopupEnforcer.h"
#include "screens/popups/offers/NoAdsPopup.h"
#include "screens/popups/offers/OffersTestScene.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Popups::Offers::Testing {
namespace {

using GameSystem::Managers::AppState;
using GameSystem::Modules::LimitedOffer::LimitedOfferRemoteConfig;
using GameSystem::Modules::LimitedOffer::LimitedOfferSaveData;
using Vantor::Utils::Signals;

// One button of the no-ads popup, the product it must ask for, and how many hint refreshes its
// completed purchase must cause.
struct HintRefreshCase {
    const char* button;
    const char* product;
    int refreshes;
};

class NoAdsPopupPurchaseTest : public OffersTest, public ::testing::WithParamInterface<HintRefreshCase> {};

TEST_P(NoAdsPopupPurchaseTest, ABoughtPackClosesThePopupAndOnlyTheRewardedOneRefreshesTheHints) {
    StartManagers();
    BuildFrame();
    Open("NoAdsPopup");
    // Announced while no press of this popup waits: no refresh, and it closes.
    Signals::Get<::Common::NoAdsPurchased>().Dispatch();
    StepRealSeconds(0.5f);
    EXPECT_FALSE(frame->IsScreenOpened("NoAdsPopup"));
    EXPECT_EQ(hintRefreshes, 0);

    Open("NoAdsPopup");
    // The cast to a reference throws if the frame holds another type under this name, so a wrong
    // popup fails the test at once.
    auto& popup = dynamic_cast<NoAds::NoAdsPopup&>(*frame->GetWindow("NoAdsPopup"));
    EXPECT_EQ(popup.NoAdsHintRewardAmount(), 5) << "the rewarded pack's layout entry";
    ASSERT_TRUE(Click(std::string("NoAdsPopup/") + GetParam().button));
    // Presses both buttons again while the first press still waits. The clicks succeed as taps, so
    // the proof that they were ignored is the single purchase request checked below.
    ASSERT_TRUE(Click("NoAdsPopup/NoAdsOnlyButton"));
    ASSERT_TRUE(Click("NoAdsPopup/NoAdsWithRewardButton"));
    EXPECT_TRUE(popup.AwaitingPurchase());
    EXPECT_FALSE(popup.noAdsOnlyButton->IsInteractable()) << "both buttons wait for the answer";
    EXPECT_FALSE(popup.noAdsWithRewardButton->IsInteractable());
    EXPECT_EQ(Purchases(),
              std::vector<std::string>{std::string("Purchase ") + GetParam().product + " NoAdsPopup"});
    StoreCompletes(GetParam().product, false, "no_ads_popup");
    StepRealSeconds(0.5f);
    EXPECT_FALSE(frame->IsScreenOpened("NoAdsPopup"));
    // The announcement in the first half added nothing, so this count belongs to the purchase
    // alone: 0 for remove_ads, 1 for remove_ads_with_reward.
    EXPECT_EQ(hintRefreshes, GetParam().refreshes);
}

INSTANTIATE_TEST_SUITE_P(Packs, NoAdsPopupPurchaseTest,
                         ::testing::Values(HintRefreshCase{"NoAdsOnlyButton", "remove_ads", 0},
                                           HintRefreshCase{"NoAdsWithRewardButton", "remove_ads_with_reward",
                                                           1}));

TEST_F(OffersTest, AFailedNoAdsPurchaseGivesTheButtonsBack) {
    StartManagers();
    BuildFrame();
    Open("NoAdsPopup");
    ASSERT_TRUE(Click("NoAdsPopup/NoAdsWithRewardButton"));
    StoreFails("remove_ads_with_reward", FailureReason::UserCancelled);
    Step();
    auto& popup = dynamic_cast<NoAds::NoAdsPopup&>(*frame->GetWindow("NoAdsPopup"));
    EXPECT_FALSE(popup.AwaitingPurchase());
    EXPECT_TRUE(popup.noAdsOnlyButton->IsInteractable());
    // Pressing the other button shows that the failed product was forgotten: the second request
    // names remove_ads, not the rewarded pack again.
    ASSERT_TRUE(Click("NoAdsPopup/NoAdsOnlyButton"));
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"Purchase remove_ads_with_reward NoAdsPopup",
                                                     "Purchase remove_ads NoAdsPopup"}));
}

TEST_F(OffersTest, TheLimitedOfferPopupShowsItsGoldAndTheStorePriceAndClosesOnBuy) {
    LimitedOfferRemoteConfig::LimitedOfferAvailable = true;
    StartManagers();
    BuildFrame();
    Open("LimitedOfferPopup");
    auto& popup = dynamic_cast<LimitedOffer::LimitedOfferPopup&>(*frame->GetWindow("LimitedOfferPopup"));
    EXPECT_TRUE(popup.DidFetchProduct()) << "the store listed the product before the popup was made";
    // Each text that takes parameters must carry the gold, here the default 1000 as a string.
    for (const auto& holder : popup.paramManagers)
        EXPECT_EQ(*holder->Parameter(std::string(LimitedOffer::LimitedOfferPopup::CoinParameter)), "1000");
    ASSERT_TRUE(Click("LimitedOfferPopup/BuyButton"));
    EXPECT_TRUE(LimitedOfferSaveData::PurchasePending());
    // No store answer is sent in this test, yet the popup closes: it goes on the press itself and
    // leaves the purchase pending, whereas the no-ads popup stays open until its answer.
    StepRealSeconds(0.5f);
    EXPECT_FALSE(frame->IsScreenOpened("LimitedOfferPopup"));
}

TEST_F(OffersTest, ABuyPressOnAnOfferNoLongerPurchasableOnlyClosesThePopup) {
    LimitedOfferRemoteConfig::LimitedOfferAvailable = true;
    StartManagers();
    BuildFrame();
    Open("LimitedOfferPopup");
    // Ownership changes while the popup is already open, so the press has to check the offer again
    // and cannot rely on what held at opening.
    Sdk().GrantNoAds();
    ASSERT_TRUE(Click("LimitedOfferPopup/BuyButton"));
    StepRealSeconds(0.5f);
    EXPECT_FALSE(frame->IsScreenOpened("LimitedOfferPopup"));
    EXPECT_FALSE(LimitedOfferSaveData::PurchasePending());
    EXPECT_EQ(Purchases(), std::vector<std::string>{});
}

// Adds an enforcer to the running managers and records its add and remove signals in the order
// they are sent.
class LimitedOfferEnforcerTest : public OffersTest {
protected:
    void SetUp() override {
        // The base has to run first: it waits for the fetched remote values, which could otherwise
        // land over the flag set next.
        OffersTest::SetUp();
        LimitedOfferRemoteConfig::LimitedOfferAvailable = true;
        StartManagers();
        enforcer = Engine::GameObject::Create("LimitedOfferPopupEnforcer")
                       ->AddComponent<LimitedOffer::LimitedOfferPopupEnforcer>();
        // Subscribed after the enforcer was created, so a signal sent during its creation would
        // not appear in the list.
        subscriptions.push_back(Signals::Get<UI::Common::AddPopupEnforcer>().Subscribe(
            [this](ForcedPopupSystem::IPopupEnforcer*) { announced.push_back("add"); }));
        subscriptions.push_back(Signals::Get<UI::Common::RemovePopupEnforcer>().Subscribe(
            [this](ForcedPopupSystem::IPopupEnforcer*) { announced.push_back("remove"); }));
    }

    // Changes the saved level without restarting the managers, so the enforcer has to read the
    // level at the moment it is asked.
    static void SetLevel(int64_t level) {
        GameSystem::SaveSystem::GlobalSaveData::Level = GameSystem::Items::LevelItem(level);
    }

    LimitedOffer::LimitedOfferPopupEnforcer* enforcer = nullptr;
    std::vector<std::string> announced;
    // Declared after the list, and so destroyed before it, because the callbacks write to that
    // list.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(LimitedOfferEnforcerTest, AnnouncesItselfOnlyOnTheReturnFromALevelAndWithdrawsWhenOneStarts) {
    const auto change = [](AppState from, AppState to) {
        Signals::Get<::Common::AppStateChanged>().Dispatch(from, to);
    };
    // Three changes give two signals: arriving in the menu from loading sends nothing, entering
    // gameplay sends "remove", and coming back sends "add".
    change(AppState::Loading, AppState::Menu);
    change(AppState::Menu, AppState::Gameplay);
    change(AppState::Gameplay, AppState::Menu);
    EXPECT_EQ(announced, (std::vector<std::string>{"remove", "add"}));
}

TEST_F(LimitedOfferEnforcerTest, IsDueOnLevelsAboveThreeThatLeaveTwoByEightWhileBothOffersSell) {
    // Due means above 3 with a remainder of 2 by 8. Level 2 has the remainder but is too low; 3, 9
    // and 11 leave 3, 1 and 3; 10 and 18 both leave 2.
    const std::pair<int, bool> levels[] = {{2, false}, {3, false},  {9, false},
                                           {10, true}, {11, false}, {18, true}};
    for (const auto& [level, due] : levels) {
        SetLevel(level);
        EXPECT_EQ(enforcer->CanEnforcePopup(), due) << "level " << level;
    }
    // Level 10 was due in the loop above, so the refusal that follows can only come from the
    // grant.
    SetLevel(10);
    Sdk().GrantNoAds();
    EXPECT_FALSE(enforcer->CanEnforcePopup()) << "an owner of the no-ads pack";
}

}  // namespace
}  // namespace UI::Popups::Offers::Testing

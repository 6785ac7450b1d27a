/*
 * Runs the controller against a test store and compares the order of events with an expected list.
 * The fixture and the recorded callbacks append strings to one timeline, so a test drives a
 * purchase with Buy, answers it with StoreCompletes or StoreFails, and checks the sequence. Tests
 * clear the timeline between phases so that each comparison covers one phase. The pending list is
 * exercised by letting unscaled time run past the 5 s cooldown.
 */
#include "economy/purchasing/IAPPurchaseHandlerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/purchasing/IAPManagerSaveData.h"
#include "economy/purchasing/PurchaseTestFixture.h"
#include "engine/time/Time.h"
#include "sdk/core/iap/IAPManagerSave.h"
#include "sdk/core/iap/PurchaseFailureReason.h"

namespace GameSystem::Modules::InAppPurchasing {
namespace {

using Controller = IAPPurchaseHandlerController;
using Kelmwick::DaduzidozURE::Core::IAP::IAPManagerSave;
using Kelmwick::DaduzidozURE::Core::IAP::PurchaseFailureReason;
using Strings = std::vector<std::string>;

// A pack whose layout key differs from its catalogue id, granting coins and a frame.
constexpr const char* kKeyUnlikeCatalogueId = R"([{"placement": "bundles", "storeItems": [
    {"key": "gold_frame_bundle", "itemType": "iap",
     "iapConfig": {"iosKey": "com.game.goldframe", "androidKey": "com.game.goldframe", "usdPrice": 1.99},
     "rewards": [{"rewardKey": "gold", "amount": 300}, {"rewardKey": "frame", "amount": 12}]}]}])";

class IAPPurchaseHandlerControllerTest : public Testing::PurchaseTest {
protected:
    // The order matters: the purchase layer starts, the store becomes ready and loading finishes
    // before the timeline is cleared, so a test begins with handlers in place and no startup
    // events recorded.
    void SetUp() override {
        PurchaseTest::SetUp();
        StartPurchaseLayer();
        WaitForStore();
        FinishLoading();
        timeline.clear();
    }

    // Buys through the controller, recording the callbacks in the timeline.
    void Buy(const std::string& productId) {
        Controller::Purchase(
            productId, "StorePopup", StoreDiff(),
            [this](const std::vector<std::shared_ptr<Data::RewardSignalMeta>>& rewards, bool restored) {
                // The text holds the number of rewards passed, so "Completed 2" means two metas,
                // whatever their amounts.
                timeline.push_back("Completed " + std::to_string(rewards.size()) +
                                   (restored ? " restored" : ""));
            },
            [this] { timeline.push_back("OnFailed"); });
    }
    // The store's catalogue learns the new product by fetching it, and its handler follows.
    void UseKeyUnlikeCatalogueId() {
        UseLayout(kKeyUnlikeCatalogueId);
        // Steps until the fetched product is available, for at most 300 steps, so a product that
        // never arrives fails the assertion below instead of hanging the test.
        for (int i = 0; i < 300 && !Controller::IsAvailable("gold_frame_bundle"); ++i) Step();
        ASSERT_TRUE(Controller::IsAvailable("gold_frame_bundle"));
        timeline.clear();
    }
    // Unscaled seconds pass; scaled time stands still, as under a paused game.
    void PassUnscaledSeconds(float seconds) {
        // With a scale of 0, a check timer fed by scaled time would never advance, so the grants
        // seen after this call show that it counts unscaled time. The scale is not restored here
        // and stays 0 for the rest of the test.
        Engine::Time::SetTimeScale(0.0f);
        StepRealSeconds(seconds);
    }
};

TEST_F(IAPPurchaseHandlerControllerTest, TheLayoutsPacksGetHandlersThatTheStoreOffers) {
    for (const char* pack :
         {"starter_pack", "remove_ads_with_reward", "mega_pack", "gold_pack_small", "remove_ads"}) {
        ASSERT_NE(Controller::Handler(pack), nullptr) << pack;
        EXPECT_TRUE(Controller::IsAvailable(pack)) << pack;
    }
    // A key without a handler gives fallback values: not available, price 0 and "USD".
    EXPECT_FALSE(Controller::IsAvailable("no_such_pack"));
    EXPECT_FLOAT_EQ(Controller::GetPrice("no_such_pack"), 0.0f);
    EXPECT_EQ(Controller::GetCurrencyCode("no_such_pack"), "USD");
}

TEST_F(IAPPurchaseHandlerControllerTest, ABoughtPackIsGrantedBeforeItsCallback) {
    Buy("starter_pack");
    // Buying alone grants nothing: the timeline ends at "Waiting" and the flag stays set until the
    // store answers.
    EXPECT_EQ(timeline, (Strings{"Purchase starter_pack StorePopup", "Started starter_pack", "Waiting"}));
    EXPECT_TRUE(Controller::IsStartedPurchaseFromInGame());
    timeline.clear();

    StoreCompletes("starter_pack");
    // The waiting popup closes before the rewards, because the controller does that before it
    // calls Grant. The buyer's callback comes last and counts two rewards, Gold and Hint.
    EXPECT_EQ(timeline, (Strings{"Succeeded starter_pack store_popup", "CloseWaiting", "Consumable Gold 500",
                                 "Consumable Hint 2", "Completed 2"}));
    EXPECT_FALSE(Controller::IsStartedPurchaseFromInGame());
    EXPECT_TRUE(IAPManagerSaveData::PurchasedProductInfos.Get().empty());
}

TEST_F(IAPPurchaseHandlerControllerTest, ANoAdsPackSendsItsNewsBeforeItsRewards) {
    Buy("remove_ads_with_reward");
    timeline.clear();
    StoreCompletes("remove_ads_with_reward");
    // "NoAds" is sent apart from the rewards and is not counted: the callback still reports 2, for
    // Hint and Gold.
    EXPECT_EQ(timeline, (Strings{"Succeeded remove_ads_with_reward store_popup", "CloseWaiting", "NoAds",
                                 "Consumable Hint 5", "Consumable Gold 1500", "Completed 2"}));
}

TEST_F(IAPPurchaseHandlerControllerTest, RefusedPurchasesCallNoCallback) {
    Buy("no_such_pack");
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error, "Invalid product id to purchase! Product id: no_such_pack"));
    // An unknown key returns before any popup is opened, unlike the known but locked pack below.
    EXPECT_TRUE(timeline.empty());

    // Not bought before: its prerequisite is missing.
    Buy("mega_pack");
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error, "This product is not purchasable. Product id: mega_pack"));
    EXPECT_EQ(timeline, Strings{"CancelledPopup PurchaseCancelled"});
    // The refusal returns before the flag is set, so a later result will not close a popup that
    // was never opened.
    EXPECT_FALSE(Controller::IsStartedPurchaseFromInGame());
}

TEST_F(IAPPurchaseHandlerControllerTest, APrerequisiteNeedsOneSaleAndAStockOfOneSellsOnce) {
    EXPECT_FALSE(Controller::IsPurchasable("mega_pack"));
    // The sale is written straight to the save, without a purchase or a grant: the prerequisite
    // check reads recorded sales. One sale of starter_pack unlocks mega_pack, and one sale of
    // mega_pack uses up its stock of one.
    IAPManagerSave::SoldIAPItem("starter_pack", 2.99);
    EXPECT_TRUE(Controller::IsPurchasable("mega_pack"));
    IAPManagerSave::SoldIAPItem("mega_pack", 9.99);
    EXPECT_FALSE(Controller::IsPurchasable("mega_pack"));
    // No stock limit: any number of sales.
    for (int i = 0; i < 3; ++i) IAPManagerSave::SoldIAPItem("gold_pack_small", 0.99);
    EXPECT_TRUE(Controller::IsPurchasable("gold_pack_small"));
}

TEST_F(IAPPurchaseHandlerControllerTest, AFailureClosesTheWaitingPopupAndShowsWhyOnlyForAnInGamePurchase) {
    Buy("starter_pack");
    timeline.clear();
    StoreFails("starter_pack", PurchaseFailureReason::DuplicateTransaction);
    // "OnFailed" precedes "CloseWaiting" because the controller tells the handler first and
    // changes the popups afterwards.
    EXPECT_EQ(timeline, (Strings{"Failed starter_pack DuplicateTransaction", "OnFailed", "CloseWaiting",
                                 "CancelledPopup DuplicateTransaction"}));

    // Started on the handler itself: only its callback hears the failure.
    timeline.clear();
    // Going to the handler directly skips Controller::Purchase, the place that sets the flag, so
    // neither popup event appears below.
    Controller::Handler("starter_pack")->Purchase("StorePopup", StoreDiff(), nullptr, [this] {
        timeline.push_back("OnFailed");
    });
    timeline.clear();
    StoreFails("starter_pack", PurchaseFailureReason::UserCancelled);
    // The store's UserCancelled reaches the game as PurchaseCancelled, whereas
    // DuplicateTransaction above kept its name.
    EXPECT_EQ(timeline, (Strings{"Failed starter_pack PurchaseCancelled", "OnFailed"}));
}

TEST_F(IAPPurchaseHandlerControllerTest, AHandlerThatRefusesCallsOnFailedAndLeavesTheFlagToTheNextResult) {
    // The catalogue loses the product; the handler still counts it available, so the controller passes
    // the purchase on and the handler refuses it.
    Kelmwick::DaduzidozURE::Core::IAP::ProductInfo gone;
    gone.id = "gold_pack_small";
    Sdk().Platform()->SendProductRemoved(gone);
    ASSERT_TRUE(Controller::IsPurchasable("gold_pack_small"));
    Buy("gold_pack_small");
    // The refusal comes from the handler, so the callback runs, but no popup event and no store
    // purchase are recorded.
    EXPECT_EQ(timeline, Strings{"OnFailed"});
    EXPECT_TRUE(Controller::IsStartedPurchaseFromInGame());
    // This result is for another pack: the controller clears the flag on any result without
    // comparing products.
    StoreFails("starter_pack", PurchaseFailureReason::UserCancelled);
    EXPECT_FALSE(Controller::IsStartedPurchaseFromInGame());
}

TEST_F(IAPPurchaseHandlerControllerTest, AConsumableAndAFrameGiveTwoRewardsTheFrameIdFromItsAmount) {
    UseKeyUnlikeCatalogueId();
    Buy("gold_frame_bundle");
    // The store is asked for the catalogue id, although the purchase was made with the layout key.
    EXPECT_EQ(timeline.front(), "Purchase com.game.goldframe StorePopup");
    timeline.clear();
    StoreCompletes("com.game.goldframe");
    // The same amount field is read in two ways: 300 is a quantity of Gold, while 12 is the id of
    // the frame. The pack therefore gives two rewards, not twelve frames.
    EXPECT_EQ(timeline, (Strings{"Succeeded com.game.goldframe store_popup", "CloseWaiting",
                                 "Consumable Gold 300", "NonConsumable Frame 12", "Completed 2"}));
}

TEST_F(IAPPurchaseHandlerControllerTest, ResultsFindTheirPackByCatalogueIdAlsoWhenItsKeyDiffers) {
    UseKeyUnlikeCatalogueId();
    Buy("gold_frame_bundle");
    timeline.clear();
    StoreFails("com.game.goldframe", PurchaseFailureReason::PaymentDeclined);
    // PaymentDeclined is reported as PurchaseCancelled, and the failure reaches the buyer's
    // callback although the result names the catalogue id, not the key.
    EXPECT_EQ(timeline, (Strings{"Failed com.game.goldframe PurchaseCancelled", "OnFailed", "CloseWaiting",
                                 "CancelledPopup PurchaseCancelled"}));

    // Paid while nothing waited for it (approved later): granted by the next check, not stranded.
    IAPManagerSaveData::ReceivePurchaseCompletedEvent("com.game.goldframe", false);
    timeline.clear();
    // 5.1 s is just over the 5 s cooldown, counted from the failure above, which reset the timer.
    PassUnscaledSeconds(5.1f);
    // No "Completed" line follows: the callbacks of the failed purchase are not used for this
    // later grant.
    EXPECT_EQ(timeline, (Strings{"Consumable Gold 300", "NonConsumable Frame 12"}));
    EXPECT_TRUE(IAPManagerSaveData::PurchasedProductInfos.Get().empty());
}

TEST_F(IAPPurchaseHandlerControllerTest, ACompletionNoHandlerKnowsWaitsSavedUntilACheckFindsOne) {
    // The starting layout has no pack with this id, so both completions are saved. They are kept
    // as two entries with their own restored flags, not merged by product.
    StoreCompletes("com.game.goldframe", true);
    StoreCompletes("com.game.goldframe", false);
    EXPECT_EQ(
        IAPManagerSaveData::PurchasedProductInfos.Get(),
        (std::vector<PurchasedProductInfo>{{"com.game.goldframe", true}, {"com.game.goldframe", false}}));
    EXPECT_EQ(timeline, (Strings{"Succeeded com.game.goldframe store_popup restored",
                                 "Succeeded com.game.goldframe store_popup"}));

    // Checks without a handler keep the entries.
    PassUnscaledSeconds(5.1f);
    EXPECT_EQ(IAPManagerSaveData::PurchasedProductInfos.Get().size(), 2u);

    UseKeyUnlikeCatalogueId();
    PassUnscaledSeconds(4.0f);
    EXPECT_TRUE(timeline.empty());  // any result resets the timer; the check waits its 5 s
    // 4.0 s was too short, but 4.0 + 1.2 = 5.2 s passes the cooldown, so exactly this step brings
    // the check.
    PassUnscaledSeconds(1.2f);
    // Both entries in one check, one grant each, last first.
    EXPECT_EQ(timeline, (Strings{"Consumable Gold 300", "NonConsumable Frame 12", "Consumable Gold 300",
                                 "NonConsumable Frame 12"}));
    EXPECT_TRUE(IAPManagerSaveData::PurchasedProductInfos.Get().empty());
}

TEST_F(IAPPurchaseHandlerControllerTest, PendingPurchasesAreSavedAtOnceAndReadBackByTheNextRun) {
    StoreCompletes("com.game.goldframe");
    // Nothing asks for a save between the completion and the restart, so the entry read back must
    // have been written when it was received. It is still pending because no handler in the
    // starting layout matches it.
    Restart();
    Boot();
    Step();
    EXPECT_EQ(IAPManagerSaveData::PurchasedProductInfos.Get(),
              (std::vector<PurchasedProductInfo>{{"com.game.goldframe", false}}));
}

TEST_F(IAPPurchaseHandlerControllerTest, AGrantHookRunsOnEveryCompletionOfItsPackPendingOnesToo) {
    UseKeyUnlikeCatalogueId();
    // The hook is filed by layout key, although the completions below carry the catalogue id. It
    // captures the test object while the table is static, so it must not be called after the test
    // has ended.
    Controller::SetGrantHook("gold_frame_bundle",
                             [this](const std::vector<std::shared_ptr<Data::RewardSignalMeta>>& rewards,
                                    bool) { timeline.push_back("Hook " + std::to_string(rewards.size())); });
    IAPManagerSaveData::ReceivePurchaseCompletedEvent("com.game.goldframe", false);
    PassUnscaledSeconds(5.1f);
    // A pending grant runs the hook after the reward signals. No purchase was started, so there is
    // no "Completed" line.
    EXPECT_EQ(timeline, (Strings{"Consumable Gold 300", "NonConsumable Frame 12", "Hook 2"}));

    timeline.clear();
    Buy("gold_frame_bundle");
    timeline.clear();
    StoreCompletes("com.game.goldframe");
    // In a live purchase the hook sits between the last reward and the buyer's callback, and both
    // receive the same two rewards.
    EXPECT_EQ(timeline, (Strings{"Succeeded com.game.goldframe store_popup", "CloseWaiting",
                                 "Consumable Gold 300", "NonConsumable Frame 12", "Hook 2", "Completed 2"}));

    timeline.clear();
    Controller::SetGrantHook("gold_frame_bundle", nullptr);
    StoreCompletes("com.game.goldframe");
    // The frame being last shows two things: the removed hook no longer runs, and the callback of
    // the earlier purchase was used up by its first completion.
    EXPECT_EQ(timeline.back(), "NonConsumable Frame 12");
}

}  // namespace
}  // namespace GameSystem::Modules::InAppPurchasing

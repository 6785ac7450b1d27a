/*
 * Checks how the purchase manager handles layouts, stock, purchases, recorded sales and the no-ads
 * state. The tests play the store's part through the fake platform's Complete and Send methods,
 * then compare the events, log lines and saved values that result. The save classes are static, so
 * their values outlive a manager: resetting iap and building again acts as the next start of the
 * game. A test that needs a certain saved value must therefore set it before Build or Start.
 */
#include "sdk/core/iap/IAPManager.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/json/Json.h"
#include "sdk/core/iap/ConversionTable.h"
#include "sdk/core/iap/CurrencyConversionHandler.h"
#include "sdk/core/iap/CurrencyConversionHandlerSave.h"
#include "sdk/core/iap/IAPManagerSave.h"
#include "sdk/core/iap/IAPManagerTestFixture.h"
#include "sdk/core/iap/IAPNoAdsSave.h"
#include "sdk/core/iap/IAPSaveData.h"

namespace Kelmwick::DaduzidozURE::Core::IAP::Testing {
namespace {

using Strings = std::vector<std::string>;

const Strings kDefaultBundles{"mega_pack", "remove_ads_with_reward",
                              "starter_pack"};  // high sort number first

// The gold list without its medium pack, cheapest first.
constexpr std::string_view kGoldWithoutMedium = R"({"storeItemLists":[{"placement":"gold","sort":"lowPrice",
    "storeItems":[
      {"key":"gold_pack_large","itemType":"iap","iapConfig":{"androidKey":"gold_pack_large","iosKey":"gold_pack_large","usdPrice":19.99}},
      {"key":"gold_pack_small","itemType":"IAP","iapConfig":{"androidKey":"gold_pack_small","iosKey":"gold_pack_small","usdPrice":0.99}}]}]})";

// Covers both ways to reach the default layout: with nothing cached, and with a cache that cannot
// be parsed.
TEST_F(IAPManagerTest, WithoutACacheTheLayoutIsTheSortedDefaultAndABadCacheFallsBackToItWithAnErrorLine) {
    Build();
    EXPECT_EQ(Keys("bundles"), kDefaultBundles);
    EXPECT_EQ(Keys("gold"), (Strings{"gold_pack_small", "gold_pack_medium", "gold_pack_large"}));
    EXPECT_EQ(Keys("nowhere"), Strings{"<none>"});
    StoreItemInfo item;
    ASSERT_TRUE(iap->TryGetStoreItem("gold_pack_medium", item, false));
    EXPECT_EQ(item.iapConfig.meta.currencyCode, "USD");  // the dollar price until the store answers
    EXPECT_FLOAT_EQ(item.iapConfig.meta.price, 4.99f);
    // An empty key matches nothing, even when inactive items are asked for too.
    EXPECT_FALSE(iap->TryGetStoreItem("", item, true));

    // The cache is read when a manager is built, so the old one is dropped and the broken text
    // stored before the second Build.
    iap.reset();
    IAPManagerSave::StoreConfigCache = std::string("{\"storeItemLists\":[");
    Build();
    EXPECT_EQ(Keys("bundles"), kDefaultBundles);
    // The fragment stops before the parser's own message, so the test does not depend on its
    // wording.
    EXPECT_EQ(Lines("Invalid deserialization from StoreConfigCache pref key. Json : {\"storeItemLists\":[. "
                    "Exception : "),
              1);
    // The unreadable cache is emptied, so the next start does not meet the same error again.
    EXPECT_EQ(IAPManagerSave::StoreConfigCache.Get(), "");
}

// Follows one item, the medium gold pack, through being dropped by a layout, a restart and being
// listed again.
TEST_F(IAPManagerTest, ARemoteLayoutDeactivatesWhatItDropsKeepsItCachedAndReactivatesWhatItListsAgain) {
    Build();
    std::vector<Strings> updates;
    const auto subscription =
        iap->OnStoreInfoUpdated.Subscribe([&](const Strings& keys) { updates.push_back(keys); });

    // The empty part between the two commas is left out, so listeners get two keys, not three.
    UpdateLayout(kGoldWithoutMedium, "gold,,bundles");
    EXPECT_EQ(updates, std::vector<Strings>{(Strings{"gold", "bundles"})});
    // The layout lists large before small; the lowPrice sort puts 0.99 ahead of 19.99.
    EXPECT_EQ(Keys("gold"), (Strings{"gold_pack_small", "gold_pack_large"}));
    // The dropped pack is kept as inactive and still sorted by its price: 0.99, 4.99, 19.99.
    EXPECT_EQ(Keys("gold", true), (Strings{"gold_pack_small", "gold_pack_medium", "gold_pack_large"}));
    EXPECT_EQ(Keys("bundles"), Strings{});  // a placement the layout no longer has: all inactive
    StoreItemInfo item;
    EXPECT_FALSE(iap->TryGetStoreItem("gold_pack_medium", item, false));
    ASSERT_TRUE(iap->TryGetStoreItem("gold_pack_medium", item, true));
    EXPECT_FALSE(item.isActive);
    // An inactive item has no stock, although it can still be looked up.
    EXPECT_FALSE(iap->HasStock("gold_pack_medium"));

    iap.reset();  // the next start reads the cached layout
    Build();
    EXPECT_EQ(Keys("gold"), (Strings{"gold_pack_small", "gold_pack_large"}));
    ASSERT_TRUE(iap->TryGetStoreItem("gold_pack_small", item, false));
    // The price comes back from the cached layout, as no store has answered in this test.
    EXPECT_FLOAT_EQ(item.iapConfig.meta.price, 0.99f);

    UpdateLayout(R"({"storeItemLists":[{"placement":"gold","sort":"lowPrice","storeItems":[
        {"key":"gold_pack_medium","itemType":"iap","iapConfig":{"androidKey":"gold_pack_medium","usdPrice":4.99}}]}]})");
    // Only the medium pack is active now; the small and large ones are dropped in their turn by
    // the newer layout.
    EXPECT_EQ(Keys("gold"), Strings{"gold_pack_medium"});
    EXPECT_TRUE(iap->HasStock("gold_pack_medium"));
}

TEST_F(IAPManagerTest, ALayoutThatDoesNotReadIsRefusedAndOneFromAnotherSourceIgnored) {
    Build();
    // A valid layout goes in first, so that the cache has content which a wrongly accepted update
    // would change.
    UpdateLayout(kGoldWithoutMedium);
    const std::string cached = IAPManagerSave::StoreConfigCache;
    int updates = 0;
    const auto subscription = iap->OnStoreInfoUpdated.Subscribe([&](const Strings&) { ++updates; });

    // One item of an unknown type is enough to refuse the whole layout; the rest of it is not
    // taken over in part.
    UpdateLayout(
        R"({"storeItemLists":[{"placement":"gold","storeItems":[{"key":"gold_pack_small","itemType":"coupon"}]}]})");
    EXPECT_EQ(Lines("Invalid StoreInfoConfig, the store layout is kept."), 1);
    // If this empty layout were accepted, the gold items would turn inactive and the last check
    // would fail.
    iap->UpdateStoreInfo(Engine::ParseJson(R"({"storeItemLists":[]})"), "", StoreInfoSource::KelmwickBackend);

    EXPECT_EQ(updates, 0);
    EXPECT_EQ(IAPManagerSave::StoreConfigCache.Get(), cached);
    EXPECT_EQ(Keys("gold"), (Strings{"gold_pack_small", "gold_pack_large"}));
}

TEST_F(IAPManagerTest, StockCountsTheUnitsSoldOfTheItemsCatalogueId) {
    Start();
    // The item keys differ from the catalogue ids on purpose: two_left sells gold_pack_small, and
    // its sales are counted under that id. A stockCount of 0 sets no limit, and the currency item
    // has no catalogue id to count.
    UpdateLayout(R"({"storeItemLists":[{"placement":"offers","storeItems":[
        {"key":"two_left","itemType":"iap","iapConfig":{"androidKey":"gold_pack_small","usdPrice":0.99,"stockCount":2}},
        {"key":"endless","itemType":"iap","iapConfig":{"androidKey":"gold_pack_medium","usdPrice":4.99,"stockCount":0}},
        {"key":"coins","itemType":"currency","currencyConfig":{"currencyKey":"gold","currencyAmount":10}}]}]})");
    EXPECT_TRUE(iap->HasStock("two_left"));
    platform->Complete("gold_pack_small");
    // One of two units is sold, so 1 is still below 2; the next sale reaches 2 and ends the stock.
    EXPECT_TRUE(iap->HasStock("two_left"));
    platform->Complete("gold_pack_small");
    EXPECT_FALSE(iap->HasStock("two_left"));
    for (int i = 0; i < 3; ++i) platform->Complete("gold_pack_medium");
    EXPECT_TRUE(iap->HasStock("endless"));
    EXPECT_TRUE(iap->HasStock("coins"));
    EXPECT_FALSE(iap->HasStock("unknown"));
    EXPECT_EQ(IAPManagerSave::TryGetIAPSaveData("gold_pack_small")->PurchasedCount, 2);
}

TEST_F(IAPManagerTest, APurchaseBeforeTheStoreIsReadyFailsAtOnceWithoutAStart) {
    Build();
    // The failure is raised inside this call, and the request never reaches the platform.
    iap->PurchaseProduct("gold_pack_small", "store_popup");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].productId, "gold_pack_small");
    EXPECT_EQ(failures[0].reason, PurchaseFailureReason::IAPPlatformNotInitialized);
    EXPECT_EQ(failures[0].message, "IAP platform has not been initialized yet.");
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(platform->purchases.empty());

    // Without a store module: the dummy platform, which raises nothing itself.
    IAPManager dummy(host, settings, crash.get());
    ASSERT_TRUE(dummy.IsDummy());
    std::vector<PurchaseFailureReason> reasons;
    int dummyStarts = 0;
    const auto failed =
        dummy.OnPurchaseFailed.Subscribe([&](const std::string&, PurchaseFailureReason reason,
                                             const std::string&) { reasons.push_back(reason); });
    const auto started = dummy.OnPurchaseStarted.Subscribe([&](const std::string&) { ++dummyStarts; });
    // The manager itself has to raise this failure, since the dummy platform stays silent.
    dummy.PurchaseProduct("gold_pack_small", "store_popup");
    EXPECT_EQ(reasons, std::vector<PurchaseFailureReason>{PurchaseFailureReason::IAPPlatformNotInitialized});
    EXPECT_EQ(dummyStarts, 0);
    dummy.Initialize({}, false, {});
    // The dummy platform counts as initialized straight after Initialize, with no separate start
    // of a store.
    EXPECT_TRUE(dummy.IsInitialized());
    EXPECT_EQ(Lines("Dummy Initialize triggered without params."), 1);
}

// Takes the start steps one by one, because the purchaser key is logged as False during
// Initialize, before anything was bought, and as True after the purchase.
TEST_F(IAPManagerTest, ACompletedPurchaseIsCountedSavedAndReportedWithACopyOfTheProduct) {
    Build();
    iap->Initialize({}, false, {});
    EXPECT_EQ(Lines("Set custom key for DummyPlatform. key: Purchaser, value: False"), 1);
    platform->Start();
    std::vector<std::type_index> pauseReasons;
    const auto pauses =
        iap->OnPauseReasonProvided.Subscribe([&](std::type_index type) { pauseReasons.push_back(type); });

    // The screen name given here is remembered and comes back with the completion.
    iap->PurchaseProduct("gold_pack_small", "store_popup");
    EXPECT_EQ(starts, Strings{"gold_pack_small"});
    // Starting a purchase makes the manager give its own type as a reason to pause, before the
    // store has answered.
    EXPECT_EQ(pauseReasons, std::vector<std::type_index>{typeid(IAPManager)});
    platform->Complete("gold_pack_small");

    ASSERT_EQ(completions.size(), 1u);
    const Completion& done = completions[0];
    EXPECT_EQ(done.productId, "gold_pack_small");
    EXPECT_EQ(done.screen, "store_popup");
    EXPECT_FALSE(done.restored);
    EXPECT_EQ(Engine::ParseJson(done.receipt).at("transaction_id"), "T-1");
    ASSERT_NE(done.product, nullptr);
    EXPECT_EQ(done.product->purchaseStatus, PurchaseStatus::Purchased);
    // Because listeners get a copy, the cancellation below changes the catalogue's product but not
    // the one recorded here.
    EXPECT_NE(done.product.get(), iap->GetProductInfo("gold_pack_small"));  // a copy
    EXPECT_TRUE(iap->IsProductPurchased("gold_pack_small"));
    EXPECT_TRUE(IAPSaveData::IsUserPurchaser());
    EXPECT_EQ(Lines("Set custom key for DummyPlatform. key: Purchaser, value: True"), 1);
    EXPECT_NEAR(IAPManagerSave::GetTotalPayment(), 0.99, 1e-6);

    // A cancelled purchase loses both its purchased status and its receipt.
    platform->SendPurchaseCancelled("gold_pack_small");
    EXPECT_FALSE(iap->IsProductPurchased("gold_pack_small"));
    EXPECT_EQ(iap->GetProductInfo("gold_pack_small")->receipt, "");

    iap->OnApplicationPause(true, true);
    EXPECT_EQ(platform->pauses, std::vector<bool>{true});
}

TEST_F(IAPManagerTest, ASaleIsRecordedInDollarsAtTodaysRateAndAtZeroWithoutOne) {
    ConversionTable rates;
    // The table carries the current UTC day because sales are converted at the rate of today.
    rates.date = CurrencyConversionHandler::TodayUtc();
    rates.rates = {{"EUR", 0.9f}};
    // Stored before Start so that the rates are in place when the manager runs.
    CurrencyConversionHandlerSave::ConversionTable = Engine::ToJsonText(Engine::Json(rates));
    Start();
    platform->SendProductDataUpdated(true, {"gold_pack_medium", {"Gold", "", "EUR", 4.99f}});
    // The table has no rate for this currency, which is the case that records a sale at zero.
    platform->SendProductDataUpdated(true, {"gold_pack_large", {"Gold", "", "JPY", 3000.0f}});
    StoreItemInfo item;
    ASSERT_TRUE(iap->TryGetStoreItem("gold_pack_medium", item, false));
    EXPECT_EQ(item.iapConfig.meta.currencyCode, "EUR");  // the store's price reaches the layout

    platform->Complete("gold_pack_medium");
    platform->Complete("gold_pack_large");
    // Rates are units of the currency per dollar, so the price is divided: 4.99 / 0.9 is about
    // 5.544 dollars.
    EXPECT_NEAR(IAPManagerSave::TryGetIAPSaveData("gold_pack_medium")->TotalPayment, 5.544, 1e-3);
    const auto unrated = IAPManagerSave::TryGetIAPSaveData("gold_pack_large");
    // A missing rate costs only the amount; the unit is still counted, which keeps stock limits
    // right.
    ASSERT_TRUE(unrated.has_value());
    EXPECT_EQ(unrated->PurchasedCount, 1);
    EXPECT_EQ(unrated->TotalPayment, 0.0);
    // The dollar needs no entry in the table, and its code is accepted in lower case.
    EXPECT_EQ(iap->GetExchangeRate("usd"), 1.0f);
}

// A cancellation by the user arrives as a failure with its own reason and message, and no
// completion follows.
TEST_F(IAPManagerTest, AStoreFailureReachesTheGameUnchanged) {
    Start();
    iap->PurchaseProduct("gold_pack_small", "store_popup");
    platform->SendProductPurchaseFailed("gold_pack_small", PurchaseFailureReason::UserCancelled, "cancelled");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(failures[0].message, "cancelled");
    EXPECT_TRUE(completions.empty());
}

// The store reports that the product is already owned. The catalogue takes over the status and
// receipt, but the waiting purchase ends in a failure instead of a completion, so that no second
// sale is counted.
TEST_F(IAPManagerTest, ADuplicatedPurchaseUpdatesTheProductAndAnswersThePurchaseWithAFailure) {
    Start();
    iap->PurchaseProduct("remove_ads", "no_ads_popup");
    PurchaseDiff diff;
    diff.productId = "remove_ads";
    diff.purchaseStatus = PurchaseStatus::Purchased;
    diff.receipt = "owned receipt";
    diff.receiptRecord = {"remove_ads", "T-9", "T-9", "token"};
    platform->SendDuplicatedPurchase(diff);

    EXPECT_TRUE(completions.empty());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].productId, "remove_ads");
    EXPECT_EQ(failures[0].reason, PurchaseFailureReason::DuplicateTransaction);
    EXPECT_TRUE(iap->IsProductPurchased("remove_ads"));
    EXPECT_EQ(iap->GetProductInfo("remove_ads")->receipt, "owned receipt");
    EXPECT_FALSE(IAPManagerSave::TryGetIAPSaveData("remove_ads").has_value());  // nothing was sold
}

// Restored and new completions must grant alike, and an ordinary product must grant nothing.
TEST_F(IAPManagerTest, EveryCompletionOfAPremiumProductGrantsTheNoAdsStateRestoredOnesToo) {
    struct Case {
        const char* productId;
        bool restored;
        bool grants;
    };
    for (const Case& c : {Case{"gold_pack_small", false, false}, Case{"remove_ads", false, true},
                          Case{"remove_ads", true, true}, Case{"remove_ads_with_reward", true, true}}) {
        // Names the running case in a failure message, since the same checks run for each of them.
        SCOPED_TRACE(std::string(c.productId) + (c.restored ? " restored" : ""));
        // The saved flag is static and would carry the grant of one case into the next.
        IAPNoAdsSave::IsNoAdsOwned = false;
        iap.reset();
        Start();
        EXPECT_FALSE(iap->OwnsNoAds());
        platform->Complete(c.productId, c.restored);
        EXPECT_EQ(iap->OwnsNoAds(), c.grants);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_EQ(completions[0].restored, c.restored);
        // The fixture keeps its records across managers; without this the next case would find two
        // completions.
        completions.clear();
    }
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::IAP::Testing

// The purchase manager inside the running SDK: what the facade relays of its purchases and what it
// keeps over a restart.

#include <gtest/gtest.h>

#include <string>

#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/IAPManagerSave.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
namespace {

class IAPManagerInSdkTest : public Core::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The settings exist only after the base set-up, and the modules must be gone before Boot
        // reads them.
        LeaveOutModules();
    }

    void LeaveOutModules() {
        // Without the analytics client's and the attribution modules, so that their stand-in platforms
        // show the events, and without the store's, so that only the completions a test steers reach
        // the manager.
        std::erase_if(Settings()->packageImportSettings.modules, [](const SelectableObject& module) {
            return module.type == ModuleType::Analytic || module.type == ModuleType::AppTracking ||
                   module.type == ModuleType::IAP;
        });
    }

    IAPManager& BootUntilTheStoreIsReady() {
        Boot();
        // Analytics starts with the consent result; what it gets before waits in its cache.
        const auto ready = [] {
            return DaduzidozURE::IAP() != nullptr && DaduzidozURE::IAP()->IsInitialized() &&
                   DaduzidozURE::Analytics()->GetPlatformInitializeStatus(0);
        };
        // Stops as soon as the store and the first analytics platform are both ready, and gives up
        // after 60 steps. The tests count analytics lines, so a ready store alone would not do.
        for (int i = 0; i < 60 && !ready(); ++i) Step();
        IAPManager* iap = DaduzidozURE::IAP();
        EXPECT_TRUE(iap != nullptr && iap->IsInitialized());
        return *iap;
    }

    // Plays the store's part: the event runs through the manager's own completion handler. The
    // product must be in the catalogue, or the handler reports a failure. No earlier
    // PurchaseProduct call is needed.
    static void Complete(IAPManager& iap, const std::string& productId, bool restored) {
        PurchaseDiff diff;
        diff.productId = productId;
        diff.purchaseStatus = PurchaseStatus::Purchased;
        diff.receiptRecord = {productId, "T-7", "T-7", "token"};
        diff.receipt = "receipt";
        iap.Platform()->SendProductPurchaseCompleted(diff, restored);
    }
};

TEST_F(IAPManagerInSdkTest, ANewPurchaseReachesAnalyticsAttributionTheHelpDeskAndLaterTheBackend) {
    IAPManager& iap = BootUntilTheStoreIsReady();
    // Sets the screen name that the analytics line below has to show.
    iap.PurchaseProduct("gold_pack_medium", "store_popup");
    Complete(iap, "gold_pack_medium", false);
    Step();
    EXPECT_EQ(
        CountOf("Dummy LogPurchaseEvent triggered with , gold_pack_medium, Consumable, USD, store_popup, "),
        1);
    EXPECT_EQ(CountOf("Dummy TrackPurchaseRevenueEvent triggered with gold_pack_medium, Consumable, "), 1);
    EXPECT_EQ(CountOf("USD, T-7 params."), 1);
    // The first sale of 4.99 dollars on an empty save makes the total 4.99, and the help desk
    // field carries the same sum.
    EXPECT_EQ(CountOf("Dummy SetUserProperty triggered with total_payment, 4.99 params."), 1);
    EXPECT_EQ(CountOf("Dummy SetCustomIssueField triggered with player_spend, n, 4.99 params."), 1);
    // The backend request is delayed: not yet sent after 0.4 seconds, sent once by 1.0 second in
    // all.
    StepRealSeconds(0.4f);
    EXPECT_EQ(CountOf("Dummy RequestIAPInfoUpdate triggered without params."), 0);
    StepRealSeconds(0.6f);
    EXPECT_EQ(CountOf("Dummy RequestIAPInfoUpdate triggered without params."), 1);

    Complete(iap, "gold_pack_small", true);  // restored: counted, not relayed
    // Longer than the delay seen above, so a second backend request would have shown by now. The
    // counts stay at 1.
    StepRealSeconds(1.5f);
    EXPECT_EQ(CountOf("Dummy LogPurchaseEvent"), 1);
    EXPECT_EQ(CountOf("total_payment"), 1);
    EXPECT_EQ(CountOf("Dummy RequestIAPInfoUpdate"), 1);
    // Both purchases are in the total: 4.99 + 0.99 = 5.98.
    EXPECT_NEAR(IAPManagerSave::GetTotalPayment(), 4.99 + 0.99, 1e-5);
}

TEST_F(IAPManagerInSdkTest, AFailedPurchaseIsLoggedToTheAnalyticsClient) {
    IAPManager& iap = BootUntilTheStoreIsReady();
    // Sent without a request before it; the id, reason and message must reach the log unchanged,
    // the reason by its name.
    iap.Platform()->SendProductPurchaseFailed("gold_pack_small", PurchaseFailureReason::PaymentDeclined,
                                              "declined");
    Step();
    EXPECT_EQ(CountOf("\"log_type\":\"iap_error\",\"message\":{\"product_id\":\"gold_pack_small\","
                      "\"failure_reason\":\"PaymentDeclined\",\"failure_message\":\"declined\"}}"),
              1);
}

TEST_F(IAPManagerInSdkTest, TheNoAdsStateSoldCountsAndTheLayoutOutliveARestart) {
    IAPManager& iap = BootUntilTheStoreIsReady();
    Complete(iap, "remove_ads", false);
    // Stops the test here if the grant failed, since the checks after the restart build on it.
    ASSERT_TRUE(iap.OwnsNoAds());
    // Names only gold_pack_small. The source must match the one in the settings, or the update
    // would be dropped.
    iap.UpdateStoreInfo(Engine::ParseJson(R"({"storeItemLists":[{"placement":"gold","storeItems":[
        {"key":"gold_pack_small","itemType":"iap","iapConfig":{"androidKey":"gold_pack_small","usdPrice":0.99}}]}]})"),
                        "", StoreInfoSource::RemoteConfig);
    Step();

    Restart();
    // Needed again before the second boot. From here on only `next` may be used, because `iap`
    // belongs to the SDK before the restart.
    LeaveOutModules();
    IAPManager& next = BootUntilTheStoreIsReady();
    EXPECT_TRUE(next.OwnsNoAds());
    EXPECT_EQ(IAPManagerSave::TryGetIAPSaveData("remove_ads")->PurchasedCount, 1);
    StoreItemInfo item;
    EXPECT_TRUE(next.TryGetStoreItem("gold_pack_small", item, false));
    // gold_pack_medium was not in the update, so its absence shows that the saved layout was read.
    EXPECT_FALSE(next.TryGetStoreItem("gold_pack_medium", item, false));
    EXPECT_TRUE(next.IsProductPurchased("remove_ads"));  // the catalogue is kept too
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::IAP

// The purchase module as the SDK installs it from the shipped settings, over the simulated store.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/events/Subscription.h"
#include "engine/services/StoreService.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/modules/iap/StoreIAPPlatform.h"

namespace Kelmwick::DaduzidozURE::Modules::IAP {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StoreIAPModuleTest : public Core::Testing::SdkTest {
protected:
    // The listeners capture this and write to the members below, so they are dropped before the
    // base fixture takes the SDK down.
    void TearDown() override {
        subscriptions.clear();
        SdkTest::TearDown();
    }

    // The SDK started and its store initialised, every purchase event recorded from then on.
    Core::IAP::IAPManager& StartUp() {
        // Must be set before Boot, because the platform hands the simulation settings to the store
        // service when it initialises.
        Settings()->StoreSimulation.initLatencySeconds = 0;
        Boot();
        // The manager may not exist during the first steps, hence the null check before each
        // query. The loop gives up after 600 steps and the expectation below reports it.
        for (int i = 0; i < 600 && !(Iap() && Iap()->IsInitialized()); ++i) Step();
        EXPECT_TRUE(Iap() && Iap()->IsInitialized());
        Listen();
        Step(5);  // the deliveries that follow the store's start
        return *Iap();
    }
    static Core::IAP::IAPManager* Iap() { return Core::DaduzidozURE::IAP(); }

    void Listen() {
        // A test may listen again after Restart; without the clear, old subscriptions would stay
        // in the vector beside the new ones.
        subscriptions.clear();
        subscriptions.push_back(Iap()->OnPurchaseCompleted.Subscribe(
            [this](const std::string& id, const std::shared_ptr<Core::IAP::ProductInfo>&,
                   const std::string& receipt, const std::string& screen, bool restored) {
                // An empty screen leaves two spaces in a row, as in "completed remove_ads
                // restored".
                seen.push_back(fmt::format("completed {} {} {}", id, screen, restored ? "restored" : "new"));
                receipts.push_back(receipt);
            }));
        subscriptions.push_back(Iap()->OnPurchaseFailed.Subscribe(
            [this](const std::string& id, Core::IAP::PurchaseFailureReason reason, const std::string&) {
                seen.push_back(fmt::format("failed {} {}", id, Engine::ToString(reason)));
            }));
        subscriptions.push_back(Iap()->OnPurchaseStarted.Subscribe(
            [this](const std::string& id) { seen.push_back("started " + id); }));
    }

    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> seen;
    std::vector<std::string> receipts;
};

}  // namespace

TEST_F(StoreIAPModuleTest, APackBoughtFromAScreenCompletesOnceWithTheStoresReceipt) {
    auto& iap = StartUp();
    EXPECT_FALSE(iap.IsDummy());
    iap.PurchaseProduct("gold_pack_small", "store_popup");
    // The purchase is answered after a delay, so time has to pass before the completion can be
    // seen.
    StepRealSeconds(1.2f);  // the shipped purchase latency
    EXPECT_THAT(seen, ElementsAre("started gold_pack_small", "completed gold_pack_small store_popup new"));
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_THAT(receipts[0], ::testing::HasSubstr("SIM-000001"));
    // An empty list shows that the platform confirmed the purchase after reporting it.
    EXPECT_THAT(Engine::StoreService::Instance().Account().unconfirmed, IsEmpty());

    // A confirmed purchase must not be delivered again in the next run, so the second start has to
    // stay silent.
    Restart();
    seen.clear();
    StartUp();
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(StoreIAPModuleTest, ACancelledOrDeferredPurchaseIsNoFault) {
    for (const char* outcome : {"Cancelled", "Deferred"}) {
        SCOPED_TRACE(outcome);
        Restart();
        // Both outcomes run in one fixture, so the events of the first must not leak into the
        // second.
        seen.clear();
        Settings()->StoreSimulation.purchaseOutcome = outcome;
        auto& iap = StartUp();
        iap.PurchaseProduct("gold_pack_small", "store_popup");
        StepRealSeconds(1.2f);
        const bool deferred = std::string(outcome) == "Deferred";
        // A deferral reaches the game as a failure with ExistingPurchasePending, which is why both
        // outcomes expect a "failed" line at this point.
        EXPECT_THAT(seen, ElementsAre("started gold_pack_small",
                                      deferred ? "failed gold_pack_small ExistingPurchasePending"
                                               : "failed gold_pack_small UserCancelled"));
        StepRealSeconds(10);  // the shipped approval delay
        if (deferred) {
            // The later approval still counts as "new" with its screen, because a deferral leaves
            // the remembered product id in place.
            EXPECT_EQ(seen.back(), "completed gold_pack_small store_popup new");
        }
        // Deferred gives started, failed and completed, so 3; Cancelled gives started and failed,
        // so 2 even after the long wait.
        EXPECT_EQ(seen.size(), deferred ? 3u : 2u);
        // The missing first letter lets the text match both "Purchase" and "purchase". Neither
        // outcome may log an error: a cancellation is logged as information, and a deferral does
        // not pass through SendFailEvent.
        EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "urchase"));
    }
}

TEST_F(StoreIAPModuleTest, AnAccountOwningTheNoAdsPackRestoresItOnAFreshInstallOnce) {
    Settings()->StoreSimulation.ownedAtStart = {"remove_ads"};
    Boot();
    // StartUp is not used here because it listens only once the store is initialised, and the
    // restored purchase could arrive before that.
    Listen();
    for (int i = 0; i < 600 && !Iap()->OwnsNoAds(); ++i) Step();
    EXPECT_TRUE(Iap()->OwnsNoAds());
    EXPECT_THAT(seen, ElementsAre("completed remove_ads  restored"));

    Restart();
    seen.clear();
    Settings()->StoreSimulation.ownedAtStart = {"remove_ads"};
    StartUp();
    // The account owns the pack again, but this second run must not announce it a second time,
    // while the ownership itself has to survive.
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_TRUE(Iap()->OwnsNoAds());
}

TEST_F(StoreIAPModuleTest, APurchaseBeforeTheStoreStartedFailsWithoutStarting) {
    // The long latency keeps the store uninitialised while the manager already exists, which is
    // the state under test.
    Settings()->StoreSimulation.initLatencySeconds = 60;
    Boot();
    for (int i = 0; i < 600 && !Iap(); ++i) Step();
    ASSERT_NE(Iap(), nullptr);
    Listen();
    Iap()->PurchaseProduct("gold_pack_small", "store_popup");
    Step(2);
    // There is no "started" line, because the request is refused before it reaches the store.
    EXPECT_THAT(seen, ElementsAre("failed gold_pack_small IAPPlatformNotInitialized"));
}

}  // namespace Kelmwick::DaduzidozURE::Modules::IAP

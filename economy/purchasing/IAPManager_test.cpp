/*
 * Exercises purchase requests, completions, failures, readiness and catalogue fetches through the
 * game's signals and the SDK's events, then compares the text lines gathered in the fixture's
 * timeline. IAPManagerTest begins with the store ready and the timeline empty, while
 * IAPManagerStartTest leaves the start to the test, because readiness is its subject. The last
 * fixture runs without the SDK's purchase manager and collects its own lines. The fetch tests also
 * read the fetcher's state and queues and compare the number of requests with a baseline.
 */
#include "economy/purchasing/IAPManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/AppLog.h"
#include "economy/purchasing/PurchaseTestFixture.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/services/StoreService.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/iap/IAPProductDefinition.h"
#include "sdk/core/iap/PurchaseFailureReason.h"

namespace GameSystem::Modules::InAppPurchasing {
namespace {

using Kelmwick::DaduzidozURE::Core::IAP::AdditionalProductsFetchingFailureReason;
using Kelmwick::DaduzidozURE::Core::IAP::IAPProductDefinition;
using Kelmwick::DaduzidozURE::Core::IAP::ProductType;
using Kelmwick::DaduzidozURE::Core::IAP::PurchaseFailureReason;
using Vantor::Utils::Signals;
using Fetcher = AdditionalProductFetcher;
using Strings = std::vector<std::string>;

// Uses one id for both id fields. The fetcher's lists hold shared pointers, which compare by
// address, so a test that checks a list must keep the definition it sent.
std::shared_ptr<IAPProductDefinition> Definition(const std::string& id) {
    return std::make_shared<IAPProductDefinition>(
        IAPProductDefinition{id, id, ProductType::NonConsumable, false, 0});
}

class IAPManagerTest : public Testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        StartPurchaseLayer();
        WaitForStore();
        // Cleared last, so that lines from the start, such as "Initialized", do not upset the
        // tests that compare the whole timeline.
        timeline.clear();
    }

    void Fetch(std::vector<std::shared_ptr<IAPProductDefinition>> definitions) {
        Signals::Get<FetchAdditionalIAPProducts>().Dispatch(std::move(definitions));
    }
    // Needs a started manager: Start creates the fetcher, and before that the pointer dereferenced
    // here is null.
    const Fetcher& TheFetcher() const { return *manager->Fetcher(); }
    // A running total, which is why the tests note it first and then check the difference.
    int FetchRequests() const { return CountOf("Fetch additional products"); }
};

TEST_F(IAPManagerTest, OfflineARequestOnlyFailsWithLostConnection) {
    Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable);
    Signals::Get<PurchaseIAPProduct>().Dispatch("gold_pack_small", "StorePopup");
    // Comparing the whole timeline also proves that no "Started" line was written.
    EXPECT_EQ(timeline, (std::vector<std::string>{"Purchase gold_pack_small StorePopup",
                                                  "Failed gold_pack_small LostConnection"}));
}

TEST_F(IAPManagerTest, OnlineTheStartIsAnnouncedBeforeTheStoreIsAskedAndTheScreenTravelsInSnakeCase) {
    // Tells whether the store has been asked for this product yet; it is sampled once inside the
    // start listener and once after the dispatch.
    const auto storeAsked = [] {
        for (const auto& record : Engine::StoreService::Instance().Records())
            if (record.text == "InitiatePurchase(gold_pack_small)") return true;
        return false;
    };
    Engine::StoreService::Instance().SetPurchaseLatency(0);
    // Starts as true, so the test also fails when the start signal never arrives.
    bool askedBeforeStart = true;
    auto started =
        Signals::Get<PurchaseIAPStarted>().Subscribe([&](std::string) { askedBeforeStart = storeAsked(); });
    Signals::Get<PurchaseIAPProduct>().Dispatch("gold_pack_small", "StorePopup");
    EXPECT_FALSE(askedBeforeStart);
    EXPECT_TRUE(storeAsked());
    // Even with a latency of 0 there is no success line yet; the completion needs the steps that
    // follow.
    EXPECT_EQ(timeline, (Strings{"Purchase gold_pack_small StorePopup", "Started gold_pack_small"}));

    // The SDK kept the screen for the completion.
    Step(3);
    EXPECT_NE(std::find(timeline.begin(), timeline.end(), "Succeeded gold_pack_small store_popup"),
              timeline.end());
}

TEST_F(IAPManagerTest, OnlyDuplicateTransactionStaysItselfEveryOtherStoreReasonIsACancel) {
    // Walks the enum's members rather than a fixed list, so a reason added later is checked too.
    // The timeline is emptied on each pass because exactly one line is expected per failure.
    for (const auto& member : Engine::EnumMembers<PurchaseFailureReason>()) {
        timeline.clear();
        StoreFails("pack", member.value);
        const std::string expected = member.value == PurchaseFailureReason::DuplicateTransaction
                                         ? "Failed pack DuplicateTransaction"
                                         : "Failed pack PurchaseCancelled";
        EXPECT_EQ(timeline, std::vector<std::string>{expected}) << member.name;
    }
}

TEST_F(IAPManagerTest, LiveAndReplayedCompletionsSucceedAlikeWithTheRestoredFlagUnchanged) {
    // First the live route through the SDK's event, then the replayed one through the game's
    // signal; both must end in the same kind of line.
    StoreCompletes("remove_ads", true, "no_ads_popup");
    Signals::Get<MissedPurchaseCompleted>().Dispatch("starter_pack", nullptr, "receipt", "store_popup",
                                                     false);
    Strings succeeded;
    for (const auto& entry : timeline)
        if (entry.starts_with("Succeeded")) succeeded.push_back(entry);
    // The flag shows as a trailing "restored": present for the first purchase, sent with true, and
    // absent for the second, sent with false.
    EXPECT_EQ(succeeded,
              (Strings{"Succeeded remove_ads no_ads_popup restored", "Succeeded starter_pack store_popup"}));
}

class IAPManagerStartTest : public Testing::PurchaseTest {
protected:
    int Announcements() const {
        return static_cast<int>(std::count(timeline.begin(), timeline.end(), "Initialized"));
    }
};

TEST_F(IAPManagerStartTest, OnlyTheFirstInitializeActsAndBeforeTheStoreIsReadyItWaitsForIt) {
    StartPurchaseLayer();
    ASSERT_FALSE(Sdk().IsInitialized());
    // Comes too early to announce anything, yet uses up this manager's one effective call; the
    // single announcement after WaitForStore comes from the SDK's event.
    manager->Initialize();
    EXPECT_EQ(Announcements(), 0);
    WaitForStore();
    EXPECT_EQ(Announcements(), 1);

    // Started once the store is ready: the first Initialize announces at once, a second does nothing.
    auto* later = Engine::GameObject::Create("Later")->AddComponent<IAPManager>();
    Step();
    later->Initialize();
    later->Initialize();
    manager->Initialize();
    // One announcement from the event for the first manager and one from the later manager's first
    // Initialize; the two repeated calls add none.
    EXPECT_EQ(Announcements(), 2);
}

TEST_F(IAPManagerTest, ProductsAskedForWhileABatchIsFetchedGoOutAsTheNextBatch) {
    const int before = FetchRequests();
    Fetch({Definition("extra_a")});
    Step();
    ASSERT_EQ(TheFetcher().CurrentState(), Fetcher::State::Fetching);
    EXPECT_EQ(FetchRequests(), before + 1);

    // Kept in a variable because the check of FetchingProducts below compares pointers.
    const auto second = Definition("extra_b");
    Fetch({second});
    // Several steps pass without a second request: a new definition stays pending as long as a
    // batch is out.
    Step(3);
    EXPECT_EQ(FetchRequests(), before + 1);
    EXPECT_EQ(TheFetcher().PendingProducts().size(), 1u);

    // Ends the first batch by hand. "Fetched" is written within this call, while the pending
    // definition goes out only with the next step.
    Sdk().OnAdditionalProductsFetched.Invoke();
    EXPECT_EQ(timeline, std::vector<std::string>{"Fetched"});
    Step();
    EXPECT_EQ(TheFetcher().CurrentState(), Fetcher::State::Fetching);
    EXPECT_EQ(FetchRequests(), before + 2);
    EXPECT_EQ(TheFetcher().FetchingProducts(), (std::vector<std::shared_ptr<IAPProductDefinition>>{second}));
    EXPECT_TRUE(TheFetcher().PendingProducts().empty());
}

TEST_F(IAPManagerTest, KnownOrRepeatedDefinitionsAreNotAskedForAndNothingLeftCompletesAtOnce) {
    const int before = FetchRequests();
    // Known to the catalogue by its store id.
    Fetch({Definition("starter_pack")});
    Step();
    // No request was needed, yet the completion is still announced, so whoever asked for the
    // product gets an answer.
    EXPECT_EQ(FetchRequests(), before);
    EXPECT_EQ(timeline, std::vector<std::string>{"Fetched"});
    EXPECT_EQ(TheFetcher().CurrentState(), Fetcher::State::Done);

    // The same object twice goes out once.
    const auto twice = Definition("extra_a");
    // Also shows that a fetcher in the Done state accepts a new batch.
    Fetch({twice, twice});
    Step();
    EXPECT_EQ(FetchRequests(), before + 1);
    EXPECT_EQ(TheFetcher().FetchingProducts(), (std::vector<std::shared_ptr<IAPProductDefinition>>{twice}));
}

TEST_F(IAPManagerTest, ARetryableFailurePutsTheBatchBackForARequestOneSecondLater) {
    Fetch({Definition("extra_a")});
    Step();
    // Taken after the first request has gone out, so only the retry can raise the count.
    const int before = FetchRequests();
    Sdk().OnAdditionalProductsFetchingFailed.Invoke(
        AdditionalProductsFetchingFailureReason::FetchingInProgress);
    EXPECT_EQ(TheFetcher().CurrentState(), Fetcher::State::Waiting);
    EXPECT_EQ(TheFetcher().PendingProducts().size(), 1u);
    // Steps of 0.9 and then 0.2 seconds bracket the delay: at 0.9 nothing has been sent, at 1.1
    // the retry has.
    StepRealSeconds(0.9f);
    EXPECT_EQ(FetchRequests(), before);
    StepRealSeconds(0.2f);
    EXPECT_EQ(FetchRequests(), before + 1);
    EXPECT_EQ(TheFetcher().CurrentState(), Fetcher::State::Fetching);
    // A retry is not a completion, so listeners have heard nothing so far.
    EXPECT_TRUE(timeline.empty());
}

TEST_F(IAPManagerTest, AFailureWhileNotFetchingChangesNothing) {
    // No batch was ever requested here, so each reason arrives in state None and must leave the
    // state, queue, timeline and log untouched.
    for (const auto& member : Engine::EnumMembers<AdditionalProductsFetchingFailureReason>())
        Sdk().OnAdditionalProductsFetchingFailed.Invoke(member.value);
    EXPECT_EQ(TheFetcher().CurrentState(), Fetcher::State::None);
    EXPECT_TRUE(TheFetcher().PendingProducts().empty());
    EXPECT_TRUE(timeline.empty());
    EXPECT_FALSE(log.Contains("AdditionalProductsFetchingFailed"));
}

TEST_F(IAPManagerTest, AMissingStoreItemOrProductIsAWarningAndNoRecord) {
    ::Common::AppLog::SetLogLevel(::Common::LogLevel::Warning, true);
    std::shared_ptr<IAPManager::ProductInfo> info;
    // Stops at the first step, the layout entry, hence the "Store item" warning; GetProductInfo
    // below goes straight to the catalogue and warns about the product instead.
    EXPECT_FALSE(IAPManager::TryGetProductInfo("no_such_pack", info));
    EXPECT_EQ(info, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "Store item for no_such_pack is null"));
    EXPECT_EQ(IAPManager::GetProductInfo("no_such_product"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "Product info for no_such_product is null"));

    Offer("starter_pack", 2.49f);
    ASSERT_TRUE(IAPManager::TryGetProductInfo("starter_pack", info));
    EXPECT_FLOAT_EQ(info->meta.price, 2.49f);
    // A copy: changing it leaves the catalogue as it was.
    info->meta.price = 0;
    EXPECT_FLOAT_EQ(IAPManager::GetProductInfo("starter_pack")->meta.price, 2.49f);
}

// Without the SDK's purchase manager a request fails at once (no waiting popup is left open).
class IAPManagerWithoutSdkTest : public Engine::Testing::EngineTest {};

TEST_F(IAPManagerWithoutSdkTest, ARequestFailsAsCancelledWithAnErrorLine) {
    Engine::GameObject::Create("Purchases")->AddComponent<IAPManager>();
    StepFrame();
    Strings seen;
    // Listens for the start as well, so the comparison below would show one announced for a
    // purchase that cannot happen.
    auto started = Signals::Get<PurchaseIAPStarted>().Subscribe(
        [&](std::string id) { seen.push_back("Started " + id); });
    auto failed =
        Signals::Get<PurchaseIAPProductFailed>().Subscribe([&](std::string id, IAPFailureReason reason) {
            seen.push_back(id + " " + Engine::ToString(reason));
        });
    Signals::Get<PurchaseIAPProduct>().Dispatch("starter_pack", "StorePopup");
    // No step is needed after the dispatch, as the failure is sent from within it.
    // PurchaseCancelled rather than LostConnection shows that the request got past the offline
    // check.
    EXPECT_EQ(seen, Strings{"starter_pack PurchaseCancelled"});
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "The SDK's purchase manager is missing"));
}

}  // namespace
}  // namespace GameSystem::Modules::InAppPurchasing

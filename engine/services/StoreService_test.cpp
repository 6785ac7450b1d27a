/*
 * Drives the simulated store through its public calls and checks what reaches the application,
 * what the account holds afterwards and what is written to the account file. A fixture lists the
 * goods, installs a listener that turns callbacks into short strings, and steps frames so that
 * posted answers arrive. The tests steer latencies, outcomes or failures first, then call, step
 * and compare the strings in order. Because the service is one shared instance and the account
 * outlives a reset, a restart in mid-test stands for a new run on the same device.
 */
#include "engine/services/StoreService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture shared by the tests below. The listener's lambdas capture this object, so the strings
// and products they gather land in its members, and a test reads them after stepping frames.
class StoreServiceTest : public Testing::EngineTest {
protected:
    // Stays in use across Restart(), which resets the instance and goes on calling it through this
    // same reference.
    StoreService& service = StoreService::Instance();
    std::vector<std::string> events;
    // Whole purchases are kept, not only their strings, because ConfirmAll() needs the transaction
    // ids and some tests parse the receipts.
    std::vector<StorePurchase> purchases;
    // Restart() leaves this list alone, so a test that loops over cases has to empty it itself.
    std::vector<StoreProduct> failedProducts;

    void SetUp() override {
        EngineTest::SetUp();
        Sell();
    }

    // Sets the goods against Asked(): "gold" and "noads" are in both lists, "extra" is sold but
    // not asked for at initialisation, and "unsold" is asked for but not sold. The tests of
    // unknown products and of fetching rest on these gaps.
    void Sell() {
        service.SetProductsSold({{"gold", "Gold", "A pile of gold", "EUR", 4.99},
                                 {"noads", "No ads", "Ads gone", "EUR", 3.99},
                                 {"extra", "Extra", "Fetched later", "USD", 1.99}});
    }

    // The order matters: products are answered in the order asked, so tests read "gold" at index 0
    // and "noads" at index 1. "gold" has no store ids and is therefore known by its own id, while
    // "noads" differs between the two stores, which shows which entry the device picked.
    static std::vector<StoreProductDefinition> Asked() {
        return {{"gold", StoreProductType::Consumable, {}},
                {"noads",
                 StoreProductType::NonConsumable,
                 {{"GooglePlay", "noads"}, {"AppleAppStore", "ios.noads"}}},
                {"unsold", StoreProductType::Consumable, {}}};
    }

    // Builds the event strings the tests compare: a first purchase of "gold" becomes
    // "processed:gold:SIM-000001", and a cancelled one "failed:gold:UserCancelled". Changing a
    // format here breaks the expected strings throughout.
    StoreCallbacks Listener() {
        return {
            .onInitialized = [this] { events.push_back("initialized"); },
            .onInitializeFailed =
                [this](const StoreInitializationFailure& f) {
                    events.push_back("init failed:" + ToString(f.reason));
                },
            .onProcessPurchase =
                [this](const StorePurchase& p) {
                    events.push_back(fmt::format("{}:{}:{}", p.restored ? "restored" : "processed",
                                                 p.product.definition.id, p.product.transactionId));
                    purchases.push_back(p);
                },
            .onPurchaseFailed =
                [this](const StoreProduct& product, const StoreFailure& f) {
                    events.push_back(fmt::format("failed:{}:{}", product.definition.id, ToString(f.reason)));
                    failedProducts.push_back(product);
                },
            .onPurchaseDeferred =
                [this](const StoreProduct& p) { events.push_back("deferred:" + p.definition.id); },
        };
    }

    // Fits only an initialisation latency of zero, since it steps two frames and no more. A test
    // that sets a latency calls the service itself and steps the seconds.
    void Initialize() {
        service.Initialize(Asked(), Listener());
        StepFrames(2);  // the answer, then the deliveries that follow it
    }

    // One frame is enough for a refusal or an answer without latency; with a purchase latency set,
    // the result would still be outstanding on return.
    void Buy(const std::string& id) {
        service.InitiatePurchase(id);
        StepFrame();
    }

    // A new run on the same device: a fresh service reads the account file again.
    void Restart() {
        // The reset comes first, so that the goods are listed for the fresh service. The account
        // file is left in place, which is what lets purchases and ownership carry over.
        service.Reset();
        Sell();
        events.clear();
        purchases.clear();
    }

    // Confirms what was delivered since the last Restart(). The list isn't emptied, so a second
    // call would pass the same ids again.
    void ConfirmAll() {
        for (const auto& p : purchases) service.ConfirmPendingPurchase(p.product.transactionId);
    }

    std::filesystem::path AccountFile() const { return DataDir() / StoreService::kAccountFile; }
};

}  // namespace

TEST_F(StoreServiceTest, InitialisationAnswersForTheAskedProductsItSells) {
    service.SetInitLatency(0.3);
    service.Initialize(Asked(), Listener());
    // A frame passes before the latency does, so an answer given too early would show up here.
    StepFrame();
    EXPECT_THAT(events, IsEmpty());
    StepSeconds(0.3f);
    EXPECT_THAT(events, ElementsAre("initialized"));
    const auto products = service.Products();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].definition.id, "gold");
    EXPECT_EQ(products[0].isoCurrencyCode, "EUR");
    EXPECT_DOUBLE_EQ(products[0].price, 4.99);
    EXPECT_TRUE(products[0].availableToPurchase);
    EXPECT_TRUE(products[0].receipt.empty());
    EXPECT_EQ(products[1].storeSpecificId, "noads");  // the device is an Android phone
    EXPECT_EQ(products[1].definition.type, StoreProductType::NonConsumable);
}

TEST_F(StoreServiceTest, InitialisationFailures) {
    struct Case {
        const char* name;
        bool offline;
        bool sellNothing;
        std::optional<StoreInitializationFailure> steered;
        const char* expected;
    };
    const Case cases[] = {
        {"offline", true, false, std::nullopt, "init failed:PurchasingUnavailable"},
        {"nothing sold", false, true, std::nullopt, "init failed:NoProductsAvailable"},
        {"steered", false, false,
         StoreInitializationFailure{StoreInitializationFailureReason::AppNotKnown, "who?"},
         "init failed:AppNotKnown"},
    };
    // The cases share one service and one network state, so reachability is set in both
    // directions; otherwise the offline case would leak into the next. The goods are removed after
    // Restart(), which would list them again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Network::SetReachability(c.offline ? NetworkReachability::NotReachable
                                           : NetworkReachability::ReachableViaLocalAreaNetwork);
        if (c.sellNothing) service.SetProductsSold({});
        service.SetInitializationFailure(c.steered);
        Initialize();
        EXPECT_THAT(events, ElementsAre(c.expected));
        EXPECT_FALSE(service.IsInitialized());
        EXPECT_THAT(service.Products(), IsEmpty());
    }
}

TEST_F(StoreServiceTest, ServicesAcceptOnlyTheTwoEnvironments) {
    std::vector<std::optional<std::string>> answers;
    // The three calls are made before any frame is stepped, so the test also relies on answers
    // arriving in the order of the calls. An accepted environment gives an empty optional, a
    // refused one a message naming it.
    for (const char* environment : {"production", "sandbox", "staging"})
        service.InitializeServices(environment,
                                   [&](std::optional<std::string> error) { answers.push_back(error); });
    StepFrame();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(answers[1]);
    ASSERT_TRUE(answers[2]);
    EXPECT_THAT(*answers[2], ::testing::HasSubstr("staging"));
}

TEST_F(StoreServiceTest, PurchaseRefusalsAndSteeredFailures) {
    struct Case {
        const char* name;
        bool initialize;
        bool offline;
        std::optional<StorePurchaseOutcome> outcome;
        const char* product;
        const char* expected;
    };
    const Case cases[] = {
        {"before initialisation", false, false, std::nullopt, "gold", "failed:gold:PurchasingUnavailable"},
        {"offline", true, true, std::nullopt, "gold", "failed:gold:PurchasingUnavailable"},
        {"unknown", true, false, std::nullopt, "unsold", "failed:unsold:ProductUnavailable"},
        {"cancelled", true, false, StorePurchaseOutcome::Cancelled, "gold", "failed:gold:UserCancelled"},
        {"declined", true, false, StorePurchaseOutcome::Declined, "gold", "failed:gold:PaymentDeclined"},
        {"unavailable", true, false, StorePurchaseOutcome::Unavailable, "gold",
         "failed:gold:ProductUnavailable"},
        {"duplicate", true, false, StorePurchaseOutcome::Duplicate, "gold",
         "failed:gold:DuplicateTransaction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Goes back online before initialising, because the offline case needs a store that is
        // already initialised and loses its network only afterwards. Offline from the start, the
        // initialisation itself would fail.
        Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        if (c.initialize) {
            Initialize();
        } else {
            // Initialising with no products is a way to install the listener while the store stays
            // uninitialised; without a listener the refusal could not be seen.
            service.ClearCallbacks();
            service.Initialize({}, Listener());  // answers NoProductsAvailable: still not initialised
            StepFrame();
        }
        // Drops the "initialized" or "init failed:NoProductsAvailable" left by the setup, so that
        // the purchase's failure is the only event compared.
        events.clear();
        if (c.offline) Network::SetReachability(NetworkReachability::NotReachable);
        if (c.outcome) service.SetNextPurchaseOutcome(*c.outcome);
        service.InitiatePurchase(c.product);
        StepFrame();
        EXPECT_THAT(events, ElementsAre(c.expected));
        ASSERT_EQ(failedProducts.size(), 1u);
        EXPECT_TRUE(failedProducts.back().receipt.empty());
        failedProducts.clear();
        // Transaction ids are numbered from this counter, so a value still at 1 shows that neither
        // a refusal nor a steered failure used one up.
        EXPECT_EQ(service.Account().nextTransaction, 1u);  // nothing charged
    }
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(StoreServiceTest, ACompletedPurchaseCarriesItsTransactionAndReceiptAndStaysPendingUntilConfirmed) {
    Initialize();
    service.SetPurchaseLatency(1.0);
    service.InitiatePurchase("gold");
    service.InitiatePurchase("noads");  // the first still waits for its answer
    // One frame brings the refusal of "noads" although the purchase latency is a second: a refusal
    // doesn't wait for that latency, and the answer for "gold" is still to come.
    StepFrame();
    EXPECT_THAT(events, ElementsAre("initialized", "failed:noads:ExistingPurchasePending"));
    StepSeconds(1.0f);
    EXPECT_THAT(events.back(), "processed:gold:SIM-000001");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_FALSE(purchases[0].restored);
    const auto receipt = nlohmann::json::parse(purchases[0].product.receipt);
    EXPECT_EQ(receipt.at("product_id"), "gold");
    EXPECT_EQ(receipt.at("transaction_id"), "SIM-000001");
    EXPECT_EQ(receipt.at("original_transaction_id"), "SIM-000001");
    EXPECT_FALSE(receipt.at("purchase_token").get<std::string>().empty());
    ASSERT_EQ(service.Account().unconfirmed.size(), 1u);

    service.ConfirmPendingPurchase("SIM-000001");
    EXPECT_THAT(service.Account().unconfirmed, IsEmpty());
    EXPECT_TRUE(service.Products()[0].receipt.empty());  // a consumable is used up once delivered
    service.SetPurchaseLatency(0);
    Buy("gold");
    EXPECT_EQ(events.back(), "processed:gold:SIM-000002");
}

// The one-time outcome is used up by the first purchase, which completes. The second and third
// fall back to the lasting outcome and are cancelled.
TEST_F(StoreServiceTest, TheNextOutcomeWinsOnceOverTheOneOfEveryPurchase) {
    Initialize();
    service.SetPurchaseOutcome(StorePurchaseOutcome::Cancelled);
    service.SetNextPurchaseOutcome(StorePurchaseOutcome::Completed);
    Buy("gold");
    Buy("gold");
    Buy("gold");
    EXPECT_THAT(events, ElementsAre("initialized", "processed:gold:SIM-000001", "failed:gold:UserCancelled",
                                    "failed:gold:UserCancelled"));
}

TEST_F(StoreServiceTest, AnOwnedNonConsumableIsADuplicateWithTheOwnedReceipt) {
    Initialize();
    Buy("noads");
    ConfirmAll();
    // Confirming took the purchase off the pending list but not out of ownership, so this attempt
    // is refused and returns the first transaction, SIM-000001, instead of drawing a new one.
    Buy("noads");
    EXPECT_EQ(events.back(), "failed:noads:DuplicateTransaction");
    ASSERT_EQ(failedProducts.size(), 1u);
    EXPECT_EQ(failedProducts[0].transactionId, "SIM-000001");
    EXPECT_EQ(nlohmann::json::parse(failedProducts[0].receipt).at("transaction_id"), "SIM-000001");
    EXPECT_FALSE(service.Products()[1].receipt.empty());  // owned: the receipt stays
}

TEST_F(StoreServiceTest, UnconfirmedPurchasesAreDeliveredAgainAfterTheNextInitialisation) {
    Initialize();
    Buy("gold");
    Buy("gold");
    // Confirms the later of two purchases of the same product. Only SIM-000001 may come back after
    // the restart, which shows that pending purchases are tracked by transaction and not by
    // product.
    service.ConfirmPendingPurchase("SIM-000002");
    Restart();
    Initialize();
    EXPECT_THAT(events, ElementsAre("initialized", "processed:gold:SIM-000001"));
    ConfirmAll();
    Restart();
    Initialize();
    EXPECT_THAT(events, ElementsAre("initialized"));
}

TEST_F(StoreServiceTest, OwnedNonConsumablesNotYetGivenToThisDeviceAreRestoredOnce) {
    service.SetOwnedAtStart({"noads"});
    Initialize();
    EXPECT_THAT(events, ElementsAre("initialized", "restored:noads:SIM-000001"));
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_TRUE(purchases[0].restored);
    EXPECT_EQ(nlohmann::json::parse(purchases[0].product.receipt).at("product_id"), "noads");

    Restart();  // not confirmed: restored again
    // Steering the same ownership again adds nothing, as the account already holds it; the
    // restored id therefore stays SIM-000001 instead of moving on to SIM-000002.
    service.SetOwnedAtStart({"noads"});
    Initialize();
    EXPECT_THAT(events, ElementsAre("initialized", "restored:noads:SIM-000001"));
    ConfirmAll();

    Restart();
    service.SetOwnedAtStart({"noads"});
    Initialize();
    EXPECT_THAT(events, ElementsAre("initialized"));

    // There is no restart here, so the events of both initialisations add up: the first
    // "initialized" is from before the log was cleared, and the second is followed by the restore.
    service.ClearTransactionLog();
    Initialize();
    EXPECT_THAT(events, ElementsAre("initialized", "initialized", "restored:noads:SIM-000001"));
}

TEST_F(StoreServiceTest, ADeferredPurchaseIsApprovedAfterItsDelay) {
    Initialize();
    service.SetApprovalLatency(10);
    service.SetNextPurchaseOutcome(StorePurchaseOutcome::Deferred);
    Buy("noads");
    EXPECT_EQ(events.back(), "deferred:noads");
    Buy("noads");
    EXPECT_EQ(events.back(), "failed:noads:ExistingPurchasePending");
    ASSERT_EQ(service.Account().deferred.size(), 1u);
    // Nine seconds fall short of the ten-second approval, and the further 1.1 pass it. The margin
    // keeps the check independent of the few frames already stepped.
    StepSeconds(9.0f);
    EXPECT_THAT(purchases, IsEmpty());
    StepSeconds(1.1f);
    EXPECT_EQ(events.back(), "processed:noads:SIM-000001");
    EXPECT_THAT(service.Account().deferred, IsEmpty());
    // Approval of a non-consumable records ownership as well as making the purchase pending.
    ASSERT_EQ(service.Account().owned.size(), 1u);
}

TEST_F(StoreServiceTest, ADeferredPurchaseIsApprovedAtTheNextRunsStart) {
    Initialize();
    // Far longer than the time stepped here, so the approval can only come from the next run
    // reading the account.
    service.SetApprovalLatency(600);
    service.SetNextPurchaseOutcome(StorePurchaseOutcome::Deferred);
    Buy("gold");
    Restart();
    Initialize();
    EXPECT_THAT(events, ElementsAre("initialized", "processed:gold:SIM-000001"));
    EXPECT_THAT(service.Account().deferred, IsEmpty());
}

TEST_F(StoreServiceTest, TheAccountIsWrittenOnlyOnChange) {
    Initialize();
    // Neither a refused purchase nor an empty list of owned products changes the account, so no
    // file may appear yet.
    Buy("unsold");
    service.SetOwnedAtStart({});
    EXPECT_FALSE(FileSystem::Exists(AccountFile()));

    Buy("gold");
    ASSERT_TRUE(FileSystem::FileExists(AccountFile()));
    // Has to be a copy: Account() returns a reference into the service, and after the restart a
    // reference would compare the account with itself.
    const StoreAccount written = service.Account();
    Restart();
    EXPECT_EQ(service.Account(), written);
}

TEST_F(StoreServiceTest, AnUnreadableAccountFileGivesAFreshAccount) {
    const std::string good = R"({"nextTransaction": 3, "owned": [], "unconfirmed": [], "deferred": []})";
    // The bad texts are cut-off JSON, an array in place of an object, a counter of 0 and an
    // unknown product type. The last of these has a valid counter of 2, yet 1 is expected: one bad
    // entry discards the whole file, not just that entry.
    for (const std::string& text :
         {std::string("{\"nextTransaction\": 3, \"own"), std::string("[1, 2]"),
          std::string(R"({"nextTransaction": 0, "owned": [], "unconfirmed": [], "deferred": []})"),
          std::string(R"({"nextTransaction": 2, "owned": [], "deferred": [],
                                                   "unconfirmed": [{"productId": "gold", "transactionId": "SIM-000001",
                                                                    "type": "Edible"}]})"),
          good}) {
        SCOPED_TRACE(text);
        // The account is read on first use, so the file has to be written between this reset and
        // the initialisation. Clearing the log keeps an error of the previous text from counting
        // for this one.
        Restart();
        log.Clear();
        ASSERT_TRUE(FileSystem::CreateDirectory(AccountFile().parent_path()));
        ASSERT_TRUE(FileSystem::WriteAllText(AccountFile(), text));
        Initialize();
        const bool isGood = text == good;
        EXPECT_EQ(log.Contains(LogChannel::Error, "the account file is unreadable"), !isGood);
        EXPECT_EQ(service.Account().nextTransaction, isGood ? 3u : 1u);
        EXPECT_THAT(events, ElementsAre("initialized"));
    }
}

TEST_F(StoreServiceTest, FetchingAddsTheProductsTheStoreSells) {
    std::vector<std::string> answers;
    auto fetch = [&] {
        service.FetchAdditionalProducts(
            {{"extra", StoreProductType::Consumable, {}}, {"missing", StoreProductType::Consumable, {}}},
            [&] { answers.push_back("fetched"); },
            [&](const StoreInitializationFailure& f) { answers.push_back("failed:" + ToString(f.reason)); });
        // Longer than the 0.4 seconds of latency set below, so each fetch is answered before the
        // next one starts.
        StepSeconds(0.5f);
    };
    fetch();  // not initialised
    Initialize();
    service.SetFetchLatency(0.4);
    service.SetFetchFailure(
        StoreInitializationFailure{StoreInitializationFailureReason::NoProductsAvailable, "down"});
    fetch();
    service.SetFetchFailure(std::nullopt);
    // Succeeds although the store doesn't sell "missing": that product is left out, and "extra"
    // joins behind the two initialised ones as the third.
    fetch();
    EXPECT_THAT(answers,
                ElementsAre("failed:PurchasingUnavailable", "failed:NoProductsAvailable", "fetched"));
    const auto products = service.Products();
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[2].definition.id, "extra");
    Buy("extra");
    EXPECT_EQ(events.back(), "processed:extra:SIM-000001");
}

TEST_F(StoreServiceTest, CallsAndAnswersAreRecordedAndObserved) {
    std::vector<std::string> observed;
    service.SetRecordObserver([&](const StoreRecord& record) { observed.push_back(record.text); });
    Initialize();
    service.SetNextPurchaseOutcome(StorePurchaseOutcome::Cancelled);
    Buy("gold");
    // The call's line names the three products asked for, the answer's line only the two that are
    // sold. Nothing is pending or owned, so no delivery lines come between the initialisation and
    // the purchase.
    EXPECT_THAT(observed, ElementsAre("Initialize(gold, noads, unsold)", "initialized: gold, noads",
                                      "InitiatePurchase(gold)", "purchase failed: gold UserCancelled"));
    ASSERT_EQ(service.Records().size(), 4u);
    EXPECT_EQ(service.Records()[0].kind, StoreRecordKind::Call);
    EXPECT_EQ(service.Records()[1].kind, StoreRecordKind::Answer);
}

}  // namespace Engine

/*
 * Runs the purchase platform against the engine's simulated store and checks the events it raises,
 * in order. The fixture builds a platform over a two-product catalogue, and its listeners turn
 * each event into a short text such as "completed:gold:new", so a test compares the whole sequence
 * at once. The tests move time with StepFrame, StepFrames and StepSeconds, and the store's answers
 * arrive during those steps. The store, the preferences and the network state outlive a platform,
 * so a test that starts several platforms resets the store between them.
 */
#include "sdk/modules/iap/StoreIAPPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/events/Subscription.h"
#include "engine/io/Preferences.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/testing/EngineTest.h"
#include "engine/resources/Resources.h"
#include "sdk/core/iap/IAPStoreCatalog.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/modules/ProductionPackage.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/ModuleList.h"
#include "sdk/modules/iap/StoreIAPExtensions.h"

namespace Kelmwick::DaduzidozURE::Modules::IAP {

namespace {

using Core::IAP::IAPProductDefinition;
using Core::IAP::ProductInfo;
using Core::IAP::ProductType;
using Core::IAP::PurchaseDiff;
using Core::IAP::PurchaseFailureReason;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One store instance serves the whole process, so latencies, outcomes and records set here act on
// the same store that the platform uses.
Engine::StoreService& Store() {
    return Engine::StoreService::Instance();
}

ProductInfo CatalogueProduct(const std::string& id, ProductType type) {
    ProductInfo product;
    product.id = id;
    product.type = type;
    product.appleAppStoreId = "ios." + id;
    product.googlePlayStoreId = id;
    product.meta = {"", "", "USD", 1};
    return product;
}

// Owns the settings, the catalogue and the platform, and records what the platform raises. Tests
// change the settings or the store first, then call Build for an uninitialised platform or Start
// for a running one.
class StoreIAPPlatformTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tests look for Normal and Warning lines as well as errors, so the level goes down to
        // Debug before anything is built.
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        // The store sells three products but the catalogue below lists two. "extra" is left out on
        // purpose, as the product that can be added later.
        settings->StoreSimulation.products = {{"gold", "Gold", "250 gold", "EUR", 4.99},
                                              {"noads", "No ads", "", "USD", 3.99},
                                              {"extra", "Extra", "", "USD", 1.99}};
        catalog = std::make_unique<Core::IAP::IAPStoreCatalog>(Core::IAP::StoreInfo{}, "0123456789abcdef");
        catalog->AddProduct(CatalogueProduct("gold", ProductType::Consumable));
        catalog->AddProduct(CatalogueProduct("noads", ProductType::NonConsumable));
    }
    // Tears down in the reverse order of use: the subscriptions refer to the platform's events,
    // and the platform holds a raw pointer to the catalogue.
    void TearDown() override {
        subscriptions.clear();
        platform.reset();
        catalog.reset();
        EngineTest::TearDown();
    }

    // Old subscriptions go first because the assignment destroys the previous platform. The new
    // one is constructed before that happens, so both exist for a moment. Listening starts before
    // Initialize can be called, so "initializing" is not missed.
    StoreIAPPlatform& Build() {
        subscriptions.clear();
        platform = std::make_unique<StoreIAPPlatform>(nullptr, settings, catalog.get());
        Listen();
        return *platform;
    }
    // Built and initialised, the events of the start dropped.
    StoreIAPPlatform& Start() {
        Build();
        platform->Initialize();
        StepFrames(3);  // services, store, the deliveries after it
        // EXPECT and not ASSERT, since ASSERT macros need a function that returns void. A failed
        // start is reported, and the test goes on.
        EXPECT_TRUE(platform->IsInitialized());
        // Clears the event texts only. Price updates, messages and completions collected during
        // the start stay in their own lists.
        events.clear();
        return *platform;
    }
    // The single frame is enough for an answer when no latency is set. With a latency, only
    // "started" has been recorded when this returns.
    void Buy(const std::string& id) {
        platform->PurchaseProduct(id);
        StepFrame();
    }

    // All sequence events go into one list, so ElementsAre checks their order and also that
    // nothing else was raised. Failure messages, completed diffs and price updates are kept apart,
    // so a test that ignores them need not list them.
    void Listen() {
        auto& p = *platform;
        Add(p.OnInitializing.Subscribe([this] { events.push_back("initializing"); }));
        Add(p.OnInitializeResult.Subscribe(
            [this](bool ok) { events.push_back(fmt::format("result:{}", ok)); }));
        Add(p.OnPurchaseStarted.Subscribe(
            [this](const std::string& id) { events.push_back("started:" + id); }));
        // The flag becomes the last part of the text: "completed:gold:restored" for a restored
        // purchase, "completed:gold:new" for one asked for. The diff is kept too, for checks on
        // its receipt.
        Add(p.OnProductPurchaseCompleted.Subscribe([this](const PurchaseDiff& diff, bool restored) {
            events.push_back(fmt::format("completed:{}:{}", diff.productId, restored ? "restored" : "new"));
            completions.push_back(diff);
        }));
        Add(p.OnProductPurchaseFailed.Subscribe(
            [this](const std::string& id, PurchaseFailureReason reason, const std::string& message) {
                events.push_back(fmt::format("failed:{}:{}", id, Engine::ToString(reason)));
                messages.push_back(message);
            }));
        Add(p.OnPurchaseCancelled.Subscribe(
            [this](const std::string& id) { events.push_back("cancelled:" + id); }));
        // Goes to a separate list because a start raises one update for each catalogue product,
        // which would otherwise sit among the events of every initialisation test.
        Add(p.OnProductDataUpdated.Subscribe([this](bool available, const Core::IAP::MetaDiff& diff) {
            dataUpdates.push_back(fmt::format("{}:{}:{}:{}", diff.productId, available,
                                              diff.meta.currencyCode, diff.meta.price));
        }));
        // As the manager does: an added product joins the catalogue.
        Add(p.OnProductAdded.Subscribe([this](const ProductInfo& product) {
            events.push_back(fmt::format("added:{}:{}", product.id, product.premiumProvider));
            catalog->AddProduct(product);
        }));
        Add(p.OnAdditionalProductsFetched.Subscribe([this] { events.push_back("fetched"); }));
        Add(p.OnAdditionalProductsFetchingFailed.Subscribe(
            [this](Core::IAP::AdditionalProductsFetchingFailureReason r) {
                events.push_back("fetch failed:" + Engine::ToString(r));
            }));
        Add(p.OnDuplicatedPurchase.Subscribe(
            [this](const PurchaseDiff& diff) { events.push_back("duplicate:" + diff.productId); }));
    }
    // The vector owns every subscription until Build or TearDown clears it.
    void Add(Engine::Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

    // A purchase made in an earlier run that never reached its confirmation.
    void LeaveUnconfirmedPurchase(const std::string& id) {
        // Talks to the store directly, with no platform in between, so nothing confirms the
        // purchase and the purchasing preference is not written. The closing Reset ends the
        // simulated run, but the account keeps the unconfirmed purchase for the next start.
        settings->StoreSimulation.ApplyTo(Store());
        Store().Initialize({{id, Engine::StoreProductType::Consumable, {}}}, {});
        StepFrame();
        Store().InitiatePurchase(id);
        StepFrame();
        Store().Reset();
    }

    static std::string Purchasing() {
        return Engine::Preferences::GetString(StoreIAPPlatform::kPurchasingPreference, "<none>");
    }

    // Shared with the platform, so a change made before Build is what the next platform reads at
    // its start.
    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
    std::unique_ptr<Core::IAP::IAPStoreCatalog> catalog;
    std::unique_ptr<StoreIAPPlatform> platform;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::vector<std::string> dataUpdates;
    std::vector<PurchaseDiff> completions;
};

}  // namespace

// Both environments run the same start, and only the environment name given to the store may
// differ.
TEST_F(StoreIAPPlatformTest, InitialisationRegistersTheCatalogueAndRefreshesItsPrices) {
    for (const auto environment :
         {Core::KWTrackingEnvironment::Sandbox, Core::KWTrackingEnvironment::Production}) {
        SCOPED_TRACE(Engine::ToString(environment));
        // SetUp runs once for both passes, so the store and the recorded lists must be put back by
        // hand before the second one.
        Store().Reset();
        events.clear();
        dataUpdates.clear();
        settings->TrackingEnvironment = environment;
        Build().Initialize();
        // The start is spread over frames, so the platform is not ready straight after Initialize
        // returns.
        EXPECT_FALSE(platform->IsInitialized());
        StepFrames(3);
        EXPECT_THAT(events, ElementsAre("initializing", "result:true"));
        EXPECT_TRUE(platform->IsInitialized());
        EXPECT_EQ(Store().Environment(),
                  environment == Core::KWTrackingEnvironment::Production ? "production" : "sandbox");
        // Gold changes from the catalogue's 1 USD to the store's 4.99 EUR. "extra" gets no update,
        // although the store sells it, because it was never registered.
        EXPECT_THAT(dataUpdates, ElementsAre("gold:true:EUR:4.99", "noads:true:USD:3.99"));
        EXPECT_TRUE(platform->IsPurchasableProduct("gold"));
        // A product the store sells but the catalogue does not hold is not purchasable, and
        // neither is an empty id.
        EXPECT_FALSE(platform->IsPurchasableProduct("extra"));
        EXPECT_FALSE(platform->IsPurchasableProduct(""));
    }
}

// One failed start raises two events: the false result, then a purchase failure for the product
// "unknown" that carries the reason. "initializing" is raised for a successful start and must not
// appear here.
TEST_F(StoreIAPPlatformTest, InitialisationFailuresAreReportedTwice) {
    struct Case {
        const char* name;
        const char* initFailure;
        bool offline;
        PurchaseFailureReason expected;
    };
    // The offline row is driven by the network state, the other two by a failure the simulated
    // store is told to give.
    const Case cases[] = {
        {"offline", "", true, PurchaseFailureReason::initialize_error_PurchasingUnavailable},
        {"nothing sold", "NoProductsAvailable", false,
         PurchaseFailureReason::initialize_error_NoProductsAvailable},
        {"app unknown", "AppNotKnown", false, PurchaseFailureReason::initialize_error_AppNotKnown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().Reset();
        events.clear();
        log.Clear();
        // Both the simulated failure and the reachability persist from one pass to the next, so
        // every row sets both.
        settings->StoreSimulation.initFailure = c.initFailure;
        Engine::Network::SetReachability(c.offline
                                             ? Engine::NetworkReachability::NotReachable
                                             : Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Build().Initialize();
        StepFrames(3);
        EXPECT_THAT(events, ElementsAre("result:false", "failed:unknown:" + Engine::ToString(c.expected)));
        EXPECT_FALSE(platform->IsInitialized());
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "Purchasing failed to initialize. Reason: "));
    }
    // Reachability is set through a static call, so it is put back here for the tests that follow,
    // whatever the last row was.
    Engine::Network::SetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The refusal comes inside the call, with no frame stepped. No "started" is raised, the preference
// stays unset and the store sees no call, so a refused request leaves nothing for a later start to
// pick up.
TEST_F(StoreIAPPlatformTest, APurchaseBeforeInitialisationFailsAtOnceWithoutStarting) {
    Build().PurchaseProduct("gold");
    // The store id is resolved through the catalogue even before initialisation, so the failure
    // names the product.
    platform->PurchaseProductWithStoreId("noads");
    EXPECT_THAT(events, ElementsAre("failed:gold:IAPPlatformNotInitialized",
                                    "failed:noads:IAPPlatformNotInitialized"));
    EXPECT_THAT(messages, ElementsAre("IAP platform has not been initialized yet.",
                                      "IAP platform has not been initialized yet."));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "PurchaseFailed(Product gold, PurchaseFailureReason IAPPlatformNotInitialized"));
    EXPECT_EQ(Purchasing(), "<none>");
    EXPECT_THAT(Store().Records(), IsEmpty());
}

// The latency of one second opens a gap between start and answer, in which the preference must
// already hold "gold". It is removed again on completion.
TEST_F(StoreIAPPlatformTest, ARequestedPurchaseCompletesNotRestoredAndIsConfirmedToTheStore) {
    Start();
    Store().SetPurchaseLatency(1);
    Buy("gold");
    EXPECT_THAT(events, ElementsAre("started:gold"));
    EXPECT_EQ(Purchasing(), "gold");
    StepSeconds(1);
    EXPECT_THAT(events, ElementsAre("started:gold", "completed:gold:new"));
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].purchaseStatus, Core::IAP::PurchaseStatus::Purchased);
    EXPECT_EQ(completions[0].receiptRecord.transactionId, "SIM-000001");
    EXPECT_EQ(completions[0].receiptRecord.productId, "gold");
    EXPECT_EQ(Purchasing(), "<none>");
    EXPECT_THAT(Store().Account().unconfirmed, IsEmpty());
    // The last store call is the confirmation of the same transaction id that the completion
    // carried. Without it the store would offer the purchase again at the next start.
    EXPECT_THAT(Store().Records().back().text, "ConfirmPendingPurchase(SIM-000001)");
}

// The unknown store id fails inside the call, while the answer for "noads" needs a frame. That is
// why the failure stands between "started" and "completed".
TEST_F(StoreIAPPlatformTest, APurchaseByStoreIdBuysItsCatalogueProduct) {
    Start();
    platform->PurchaseProductWithStoreId("noads");
    platform->PurchaseProductWithStoreId("nothing");
    StepFrame();
    EXPECT_THAT(events,
                ElementsAre("started:noads", "failed:unknown:ProductUnavailable", "completed:noads:new"));
    EXPECT_THAT(messages, ElementsAre("Product was not found."));
}

// The preference decides the label. If it names the product that comes back, the purchase counts
// as the one asked for and is "new"; without it, it is "restored". Both ways it ends up confirmed.
TEST_F(StoreIAPPlatformTest, AnUnconfirmedPurchaseComesBackAfterARestartRestoredUnlessItWasTheLastAsked) {
    for (const bool remembered : {false, true}) {
        SCOPED_TRACE(remembered ? "remembered" : "preference cleared");
        events.clear();
        LeaveUnconfirmedPurchase("gold");
        // Written by hand, because the purchase was made straight through the store. It stands for
        // a run that ended between the start of a purchase and its completion.
        if (remembered) Engine::Preferences::SetString(StoreIAPPlatform::kPurchasingPreference, "gold");
        Build().Initialize();
        StepFrames(3);
        EXPECT_THAT(events, ElementsAre("initializing", "result:true",
                                        remembered ? "completed:gold:new" : "completed:gold:restored"));
        EXPECT_THAT(Store().Account().unconfirmed, IsEmpty());
        Store().Reset();
    }
}

// The first start delivers the owned product as restored. After the store's Reset the settings
// still list it as owned, yet the second start must not deliver it again.
TEST_F(StoreIAPPlatformTest, AnOwnedNonConsumableIsRestoredOnAFreshInstallOnce) {
    settings->StoreSimulation.ownedAtStart = {"noads"};
    Build().Initialize();
    StepFrames(3);
    EXPECT_THAT(events, ElementsAre("initializing", "result:true", "completed:noads:restored"));
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].isRestored, true);

    Store().Reset();  // the next run on this device
    events.clear();
    Build().Initialize();
    StepFrames(3);
    EXPECT_THAT(events, ElementsAre("initializing", "result:true"));
}

// Each outcome ends the purchase with one failure and clears the preference. The log channel
// differs: a cancellation goes to Normal, the rest to Error.
TEST_F(StoreIAPPlatformTest, FailuresReachTheManagerAndOnlyACancellationIsNoError) {
    struct Case {
        Engine::StorePurchaseOutcome outcome;
        const char* expected;
        bool errorLine;
    };
    const Case cases[] = {
        {Engine::StorePurchaseOutcome::Cancelled, "failed:gold:UserCancelled", false},
        {Engine::StorePurchaseOutcome::Declined, "failed:gold:PaymentDeclined", true},
        {Engine::StorePurchaseOutcome::Unavailable, "failed:gold:ProductUnavailable", true},
        {Engine::StorePurchaseOutcome::Duplicate, "failed:gold:DuplicateTransaction", true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        events.clear();
        log.Clear();
        Store().SetNextPurchaseOutcome(c.outcome);
        Buy("gold");
        EXPECT_THAT(events, ElementsAre("started:gold", c.expected));
        EXPECT_EQ(Purchasing(), "<none>");
        // Cuts the reason out of the expected event: dropping the 12 characters of "failed:gold:"
        // from "failed:gold:UserCancelled" leaves "UserCancelled".
        const std::string line =
            fmt::format("PurchaseFailed(Product gold, PurchaseFailureReason {}",
                        std::string(c.expected).substr(std::string("failed:gold:").size()));
        // The pair checks both directions, so a line written to both channels fails as well as one
        // written to neither.
        EXPECT_EQ(log.Contains(Engine::LogChannel::Error, line), c.errorLine);
        EXPECT_EQ(log.Contains(Engine::LogChannel::Normal, line), !c.errorLine);
    }
}

// The consumable in the test above turns a duplicate into a failure. For a non-consumable already
// bought, the same answer raises the duplicate event, with no failure and no error line.
TEST_F(StoreIAPPlatformTest, ADuplicateOfAnOwnedProductUpdatesItsStatusWithoutAFailureReport) {
    Start();
    Buy("noads");
    events.clear();
    log.Clear();
    Buy("noads");
    EXPECT_THAT(events, ElementsAre("started:noads", "duplicate:noads"));
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "PurchaseFailed"));
}

// A deferral uses the failure event with ExistingPurchasePending, so a listener must not take that
// reason as the end of the purchase: the completion still follows.
TEST_F(StoreIAPPlatformTest, ADeferredPurchaseIsReportedPendingAndCompletesOnItsApproval) {
    Start();
    Store().SetApprovalLatency(10);
    Store().SetNextPurchaseOutcome(Engine::StorePurchaseOutcome::Deferred);
    Buy("gold");
    EXPECT_THAT(events, ElementsAre("started:gold", "failed:gold:ExistingPurchasePending"));
    EXPECT_THAT(messages, ElementsAre("Purchase deferred: waiting for approval"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Normal, "Purchase deferred: waiting for approval"));
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "PurchaseFailed"));
    // Just past the approval latency of 10 seconds. The completion is "new", so the wait does not
    // turn it into a restore.
    StepSeconds(10.1f);
    EXPECT_THAT(events,
                ElementsAre("started:gold", "failed:gold:ExistingPurchasePending", "completed:gold:new"));
    EXPECT_THAT(Store().Account().unconfirmed, IsEmpty());
}

// The receipts cover text that is not a JSON object, another product's id, and a transaction id
// that is blank or absent. Each is refused with reason Unknown.
TEST_F(StoreIAPPlatformTest, ACompletionWithoutAReceiptNamingItsProductAndATransactionIsRefused) {
    Start();
    for (const char* receipt :
         {"", "{not json", "[]", R"({"product_id": "noads", "transaction_id": "SIM-000009"})",
          R"({"product_id": "gold", "transaction_id": ""})", R"({"product_id": "gold"})"}) {
        SCOPED_TRACE(receipt);
        events.clear();
        log.Clear();
        Store().SetNextReceipt(receipt);
        Buy("gold");
        EXPECT_THAT(events, ElementsAre("started:gold", "failed:gold:Unknown"));
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "PurchaseFailureReason Unknown"));
    }
    EXPECT_THAT(completions, IsEmpty());
    // Never confirmed: the store offers them again at the next start.
    EXPECT_EQ(Store().Account().unconfirmed.size(), 6u);
}

// Goes through the answers to a fetch in turn: before initialisation, for a known product, while
// another fetch runs, with success and with a store failure.
TEST_F(StoreIAPPlatformTest, AdditionalProducts) {
    Build().FetchAdditionalProducts({{"extra", "extra", ProductType::Consumable, true, 0}});
    EXPECT_THAT(events, ElementsAre("fetch failed:StoreNotInitialized"));

    Start();
    // Gold was registered at the start, so the request has nothing new in it and is refused
    // without a frame being stepped.
    platform->FetchAdditionalProducts({{"gold", "gold", ProductType::Consumable, false, 0}});
    EXPECT_THAT(events, ElementsAre("fetch failed:ProductsAlreadyFetched"));

    events.clear();
    Store().SetFetchLatency(0.5);
    // "extra" is listed twice to show that the store is asked for it once. "missing" is a product
    // the store does not sell.
    const std::vector<IAPProductDefinition> wanted{{"extra", "extra", ProductType::Consumable, true, 0},
                                                   {"extra", "extra", ProductType::Consumable, true, 0},
                                                   {"missing", "missing", ProductType::Consumable, false, 0}};
    platform->FetchAdditionalProducts(wanted);
    // The first fetch needs 0.5 seconds, so this second call meets it in progress and is refused
    // at once. Its failure therefore comes first in the list.
    platform->FetchAdditionalProducts(wanted);
    StepSeconds(0.6f);
    // A product the store does not know raises no failure of its own; the fetch still ends with
    // "fetched". The "true" is the flag from the definition of "extra".
    EXPECT_THAT(events, ElementsAre("fetch failed:FetchingInProgress", "added:extra:true", "fetched"));
    EXPECT_THAT(Store().Records()[Store().Records().size() - 2].text,
                "FetchAdditionalProducts(extra, missing)");
    EXPECT_TRUE(platform->IsFetchedProduct("extra"));
    EXPECT_FALSE(platform->IsFetchedProduct("missing"));

    events.clear();
    Store().SetFetchFailure(Engine::StoreInitializationFailure{
        Engine::StoreInitializationFailureReason::PurchasingUnavailable, "down"});
    // "missing" was not fetched before, so asking again reaches the store and meets the failure
    // set above.
    platform->FetchAdditionalProducts({{"missing", "missing", ProductType::Consumable, false, 0}});
    StepSeconds(0.6f);
    EXPECT_THAT(events, ElementsAre("fetch failed:FetchingError"));
    EXPECT_TRUE(log.Contains(
        Engine::LogChannel::Warning,
        "Fetching additional products failed for Reason : PurchasingUnavailable - Message :down"));
}

// Both products are marked purchased in the catalogue with no purchase in the store. The refresh
// cancels the non-consumable and leaves the consumable alone. Once "noads" is really bought, the
// store has a receipt and the next refresh raises nothing.
TEST_F(StoreIAPPlatformTest, ARefreshCancelsAPurchasedNonConsumableTheStoreHoldsNoReceiptFor) {
    Start();
    catalog->UpdatePurchase("noads", Core::IAP::PurchaseStatus::Purchased, "old receipt");
    catalog->UpdatePurchase("gold", Core::IAP::PurchaseStatus::Purchased, "old receipt");
    platform->RefreshProductsFromStore();
    EXPECT_THAT(events, ElementsAre("cancelled:noads"));
    Buy("noads");
    events.clear();
    platform->RefreshProductsFromStore();
    EXPECT_THAT(events, IsEmpty());
}

// Follows the shipped resources from the registry to the installed list. Changing FullTypeName or
// PackageBundle without the matching resource makes this fail.
TEST_F(StoreIAPPlatformTest, TheShippedSettingsInstallTheModule) {
    RegisterModules();
    const auto shipped = Core::Settings::LoadFromResources();
    ASSERT_NE(shipped, nullptr);
    const auto* entry =
        Core::ModuleRegistry::FindModuleClass<Core::IAP::IAPPlatformBase>(Core::ModuleType::IAP, *shipped);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->fullTypeName, StoreIAPPlatform::FullTypeName);
    const auto package = Engine::Resources::Load<Core::ProductionPackage>("ProductionPackageInfo");
    ASSERT_NE(package, nullptr);
    const auto installed = Core::BuildInstalledModules(*package, *shipped);
    ASSERT_TRUE(installed.contains(Core::ModuleType::IAP));
    EXPECT_EQ(installed.at(Core::ModuleType::IAP).at(0).packageBundle, StoreIAPPlatform::PackageBundle);
}

// Needs no engine, so it runs without the fixture. The cast values 9, 5 and 3 match no enumerator
// the conversions handle.
TEST(StoreIAPExtensionsTest, ValuesWithoutACounterpartRaiseArgumentErrors) {
    EXPECT_EQ(StoreIAPExtensions::ToPurchaseFailureReason(Engine::StorePurchaseFailureReason::Unknown),
              PurchaseFailureReason::Unknown);
    EXPECT_EQ(StoreIAPExtensions::ToStoreProductType(ProductType::Subscription),
              Engine::StoreProductType::Subscription);
    // Turns a conversion into text: the error's message, or "no error" when nothing is thrown, so
    // a missing throw shows up as a plain mismatch. Every return is a std::string because the
    // lambda's return type is deduced from all of them.
    auto message = [](auto convert) {
        try {
            convert();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(
        message([] { StoreIAPExtensions::ToPurchaseFailureReason(Engine::StorePurchaseFailureReason{9}); }),
        "Unhandled PurchaseFailureReason: 9");
    EXPECT_EQ(message([] { StoreIAPExtensions::ToStoreProductType(ProductType{5}); }),
              "Unhandled Kelmwick.DaduzidozURE.Core.IAP.ProductType: 5");
    EXPECT_EQ(message([] { StoreIAPExtensions::ToProductType(Engine::StoreProductType{3}); }),
              "Unhandled ProductType: 3");
}

}  // namespace Kelmwick::DaduzidozURE::Modules::IAP

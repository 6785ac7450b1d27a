/*
 * Drives the device store's service and turns its answers into the SDK's purchase events. Start-up
 * is a chain: Initialize starts the services, their answer hands over the catalogue and the
 * callbacks, and the store's own answer opens the platform for purchases. A purchase request
 * returns at once and its outcome arrives later through a callback. The id of the product asked
 * last is kept in the preferences, so a completion can be told apart as new or restored even after
 * a restart. A flag keeps fetches of additional products from overlapping.
 */
#include "sdk/modules/iap/StoreIAPPlatform.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/io/Preferences.h"
#include "engine/json/Json.h"
#include "sdk/core/iap/IAPStoreCatalog.h"
#include "sdk/core/iap/PurchaseDiff.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/iap/StoreIAPExtensions.h"

namespace Kelmwick::DaduzidozURE::Modules::IAP {

namespace {

using Core::SDKLog;
using Core::IAP::AdditionalProductsFetchingFailureReason;
using Core::IAP::IAPProductDefinition;
using Core::IAP::ProductInfo;
using Core::IAP::PurchaseDiff;
using Core::IAP::PurchaseFailureReason;

constexpr std::string_view kNotInitializedMessage = "IAP platform has not been initialized yet.";

std::string ToJsonText(const ProductInfo& product) {
    return Engine::Json(product).dump();
}

// The restored flag is written only when the diff has one, so the log shows whether the store
// itself marked the purchase as restored or the platform had to work it out.
std::string ToJsonText(const PurchaseDiff& diff) {
    Engine::Json json{{"productId", diff.productId},
                      {"purchaseStatus", diff.purchaseStatus},
                      {"receipt", diff.receipt},
                      {"receiptRecord", diff.receiptRecord}};
    if (diff.isRestored) json["isRestored"] = *diff.isRestored;
    return json.dump();
}

// A value outside the enum becomes Unknown instead of throwing, unlike the conversions in
// StoreIAPExtensions, so the failure event still goes out.
PurchaseFailureReason InitializeFailureReason(Engine::StoreInitializationFailureReason reason) {
    using Engine::StoreInitializationFailureReason;
    switch (reason) {
        case StoreInitializationFailureReason::PurchasingUnavailable:
            return PurchaseFailureReason::initialize_error_PurchasingUnavailable;
        case StoreInitializationFailureReason::NoProductsAvailable:
            return PurchaseFailureReason::initialize_error_NoProductsAvailable;
        case StoreInitializationFailureReason::AppNotKnown:
            return PurchaseFailureReason::initialize_error_AppNotKnown;
    }
    return PurchaseFailureReason::Unknown;
}

// Keeps the receipt twice, as the store's raw text and as the parsed record. The restored flag
// stays unset; AcceptedDiff sets it when the store says so.
PurchaseDiff PurchasedDiff(const Engine::StoreProduct& product, const Core::IAP::PurchaseReceipt& receipt) {
    PurchaseDiff diff;
    diff.productId = product.definition.id;
    diff.purchaseStatus = Core::IAP::PurchaseStatus::Purchased;
    diff.receipt = product.receipt;
    diff.receiptRecord = receipt;
    return diff;
}

// Saved straight away, so that an id already dealt with does not linger into a later run and make
// an unrelated delivery of that product look new.
void ForgetPurchasing() {
    Engine::Preferences::DeleteKey(StoreIAPPlatform::kPurchasingPreference);
    Engine::Preferences::Save();
}

}  // namespace

// The template arguments after the two classes are the constructor's parameter types in order, so
// a change to the constructor has to be repeated here.
void StoreIAPPlatform::RegisterModule() {
    Core::ModuleRegistry::Register<IAPPlatformBase, StoreIAPPlatform, Engine::Component*,
                                   std::shared_ptr<Core::Settings>, Core::IAP::IAPStoreCatalog*>(
        Core::ModuleType::IAP, PackageBundle, FullTypeName);
}

StoreIAPPlatform::StoreIAPPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                   Core::IAP::IAPStoreCatalog* catalog)
    : IAPPlatformBase(monoHandler, std::move(settings), catalog) {}

// Answers already on their way find no listener.
StoreIAPPlatform::~StoreIAPPlatform() {
    Service().ClearCallbacks();
}

// ---- initialisation ----

void StoreIAPPlatform::Initialize() {
    SDKLog::Info("Initializing purchasing", "Initialize");
    // How the store of this machine answers.
    if (Settings) Settings->StoreSimulation.ApplyTo(Service());
    // Missing settings count as not production, so the services then start in the sandbox.
    const bool production =
        Settings && Settings->TrackingEnvironment == Core::KWTrackingEnvironment::Production;
    Service().InitializeServices(
        production ? "production" : "sandbox",
        guard_.Wrap([this](const std::optional<std::string>& error) { OnServicesInitialized(error); }));
}

// On an error the chain ends here: the store is not asked to initialise, and later purchase
// requests are answered as not initialised.
void StoreIAPPlatform::OnServicesInitialized(const std::optional<std::string>& error) {
    if (error) {
        SDKLog::Error(fmt::format("Purchasing services failed to initialize: {}", *error), "Initialize");
        return;
    }
    // Each product carries its id for both stores, so the same list serves either kind of device.
    // A product type outside the enum makes the conversion throw before the store is called.
    std::vector<Engine::StoreProductDefinition> products;
    for (const ProductInfo& product : StoreCatalog().Products()) {
        products.push_back({product.id,
                            StoreIAPExtensions::ToStoreProductType(product.type),
                            {{std::string(Engine::StoreService::kAppleAppStore), product.appleAppStoreId},
                             {std::string(Engine::StoreService::kGooglePlay), product.googlePlayStoreId}}});
    }
    // The callbacks are moved into the service, so all of them must be set before Initialize is
    // called. Each lambda captures this and is therefore wrapped by guard_, as any new one should
    // be.
    Engine::StoreCallbacks callbacks;
    callbacks.onInitialized = guard_.Wrap([this] { OnStoreInitialized(); });
    callbacks.onInitializeFailed = guard_.Wrap(
        [this](const Engine::StoreInitializationFailure& failure) { OnStoreInitializeFailed(failure); });
    callbacks.onProcessPurchase =
        guard_.Wrap([this](const Engine::StorePurchase& p) { OnProcessPurchase(p); });
    callbacks.onPurchaseFailed =
        guard_.Wrap([this](const Engine::StoreProduct& product, const Engine::StoreFailure& f) {
            OnPurchaseFailed(product, f);
        });
    callbacks.onPurchaseDeferred =
        guard_.Wrap([this](const Engine::StoreProduct& p) { OnPurchaseDeferred(p); });
    Service().Initialize(std::move(products), std::move(callbacks));
}

// The order matters. The flag is raised before the refresh, which returns early on an
// uninitialised platform, and the result is sent last, so its listeners find the products already
// refreshed.
void StoreIAPPlatform::OnStoreInitialized() {
    SDKLog::Info("Purchasing initialized successfully", "OnInitialized");
    SendInitializing();
    storeInitialized_ = true;
    RefreshProductsFromStore();
    SendInitializeResult(true);
}

void StoreIAPPlatform::OnStoreInitializeFailed(const Engine::StoreInitializationFailure& failure) {
    std::string line = "Purchasing failed to initialize. Reason: " + Engine::ToString(failure.reason);
    if (!failure.message.empty()) line += ". Message: " + failure.message;
    SDKLog::Warning(line, "OnInitializeFailed");
    SendInitializeResult(false);
    // No product is involved, so the empty id is reported as "unknown". Without a message from the
    // store, the reason's name serves as the text.
    SendFailEvent({}, InitializeFailureReason(failure.reason),
                  failure.message.empty() ? Engine::ToString(failure.reason) : failure.message);
}

// ---- purchases ----

void StoreIAPPlatform::PurchaseProduct(const std::string& productId) {
    if (!IsInitialized()) {
        SDKLog::Warning("Purchase failed because Purchasing was not initialized correctly",
                        "PurchaseProduct");
        SendFailEvent(productId, PurchaseFailureReason::IAPPlatformNotInitialized,
                      std::string(kNotInitializedMessage));
        return;
    }
    // Kept at once: the purchase may complete in a later run.
    Engine::Preferences::SetString(kPurchasingPreference, productId);
    // Saved before the store is asked, so the id is on record even if the app ends while the
    // store's dialog is open.
    Engine::Preferences::Save();
    Service().InitiatePurchase(productId);
    // Sent after the request has been passed on. Listeners see "started" before the outcome
    // because the store answers later, not from inside InitiatePurchase.
    SendPurchaseStarted(productId);
}

void StoreIAPPlatform::PurchaseProductWithStoreId(const std::string& storeId) {
    // Looked up before the initialisation check, so that even a refused request can name the
    // product in its failure event.
    const ProductInfo* product = StoreCatalog().FindProductByStoreId(storeId);
    if (!IsInitialized()) {
        SDKLog::Warning("Purchase failed because Purchasing was not initialized correctly",
                        "PurchaseProductWithStoreId");
        SendFailEvent(product ? product->id : std::string(), PurchaseFailureReason::IAPPlatformNotInitialized,
                      std::string(kNotInitializedMessage));
        return;
    }
    if (!product) {
        SendFailEvent({}, PurchaseFailureReason::ProductUnavailable, "Product was not found.");
        return;
    }
    // From here on the SDK's own id is used; it is also what gets remembered and later compared
    // with the completed product.
    PurchaseProduct(product->id);
}

bool StoreIAPPlatform::IsPurchasableProduct(const std::string& productId) const {
    if (!IsInitialized() || productId.empty()) return false;
    return Service().IsAvailableToPurchase(productId);
}

// Handles new, restored and previously pending deliveries alike. Only a purchase whose receipt
// passes AcceptedDiff is reported and confirmed.
void StoreIAPPlatform::OnProcessPurchase(const Engine::StorePurchase& purchase) {
    const std::optional<PurchaseDiff> diff = AcceptedDiff(purchase);
    if (!diff) {
        // Nothing is granted on a purchase the store cannot vouch for; it stays pending at the store.
        SendFailEvent(purchase.product.definition.id, PurchaseFailureReason::Unknown,
                      "The store's receipt does not name this product and a transaction.");
        return;
    }
    // Reported first and confirmed second: if the app dies between the two, the purchase is still
    // unconfirmed at the store instead of being closed without the game having heard of it.
    OnPurchaseCompleted(*diff);
    Service().ConfirmPendingPurchase(diff->receiptRecord.transactionId);
}

// Returns nothing unless the receipt can be read, names this product and has a transaction id. The
// receipt speaks the store's language, so its product is compared with the store-specific id, not
// the SDK's. The transaction id is needed later to confirm the purchase.
std::optional<PurchaseDiff> StoreIAPPlatform::AcceptedDiff(const Engine::StorePurchase& purchase) {
    const auto receipt = Core::IAP::ReadPurchaseReceipt(purchase.product.receipt);
    if (!receipt || receipt->productId != purchase.product.storeSpecificId || receipt->transactionId.empty())
        return std::nullopt;
    PurchaseDiff diff = PurchasedDiff(purchase.product, *receipt);
    // Set only when true. Otherwise it stays empty, and OnPurchaseCompleted decides by comparing
    // product ids.
    if (purchase.restored) diff.isRestored = true;
    return diff;
}

void StoreIAPPlatform::OnPurchaseCompleted(const PurchaseDiff& diff) {
    SDKLog::Info("Completed Purchase : \n" + ToJsonText(diff), "OnPurchaseCompleted");
    // Read before it is forgotten, since the comparison below needs it. With "gold_pack_small"
    // remembered and no word from the store, a completed "gold_pack_small" is new, while a
    // completed "remove_ads" counts as restored.
    const std::string purchasing = Engine::Preferences::GetString(kPurchasingPreference);
    ForgetPurchasing();
    // Without the store's word, a completion of another product than the one asked last was bought
    // earlier (pending, or before a restart).
    const bool isRestored = diff.isRestored.value_or(diff.productId != purchasing);
    SendProductPurchaseCompleted(diff, isRestored);
}

void StoreIAPPlatform::OnPurchaseFailed(const Engine::StoreProduct& product,
                                        const Engine::StoreFailure& failure) {
    const PurchaseFailureReason reason = StoreIAPExtensions::ToPurchaseFailureReason(failure.reason);
    // The request is over whatever the reason, so the remembered id goes before any event is sent.
    ForgetPurchasing();
    // A duplicate means the transaction is already known, so with a readable receipt and a
    // transaction id it is reported as a duplicated purchase, not as a failure. Without them it
    // falls through to the ordinary failure event.
    if (reason == PurchaseFailureReason::DuplicateTransaction) {
        if (auto receipt = Core::IAP::ReadPurchaseReceipt(product.receipt);
            receipt && !receipt->transactionId.empty()) {
            SendDuplicatedPurchase(PurchasedDiff(product, *receipt));
            return;
        }
    }
    SendFailEvent(product.definition.id, reason, failure.message);
}

// The purchase waits for an approval (a parent's, a bank's): the game hears it is pending, and the
// approval completes it later as any purchase. The remembered id stays for that completion.
void StoreIAPPlatform::OnPurchaseDeferred(const Engine::StoreProduct& product) {
    SDKLog::Info(kDeferredLine, "OnPurchaseDeferred");
    // Sent directly and not through SendFailEvent, which would log the deferral as an error.
    SendProductPurchaseFailed(product.definition.id, PurchaseFailureReason::ExistingPurchasePending,
                              std::string(kDeferredLine));
}

void StoreIAPPlatform::SendFailEvent(const std::string& productId, PurchaseFailureReason reason,
                                     const std::string& message) {
    // The replacement goes into the event as well as the log line, so listeners receive "unknown"
    // and not an empty id.
    const std::string id = productId.empty() ? "unknown" : productId;
    const std::string line =
        fmt::format("PurchaseFailed(Product {}, PurchaseFailureReason {}, Failure Message: {})", id,
                    Engine::ToString(reason), message);
    // Cancelling is the player's own choice, so it is not logged as an error.
    if (reason == PurchaseFailureReason::UserCancelled) {
        SDKLog::Info(line, "SendFailEvent");
    } else {
        SDKLog::Error(line, "SendFailEvent");
    }
    SendProductPurchaseFailed(id, reason, message);
}

// ---- products ----

void StoreIAPPlatform::FetchAdditionalProducts(const std::vector<IAPProductDefinition>& definitions) {
    using Reason = AdditionalProductsFetchingFailureReason;
    if (!IsInitialized()) {
        SDKLog::Warning("StoreListener not initialized, not fetching additional products",
                        "FetchAdditionalProducts");
        SendAdditionalProductsFetchingFailed(Reason::StoreNotInitialized);
        return;
    }
    // One fetch at a time: a second request is refused, not queued, and the caller has to ask
    // again after the result.
    if (isAdditionalProductsFetching_) {
        SDKLog::Warning("Additional products already fetching, please wait for the result...",
                        "FetchAdditionalProducts");
        SendAdditionalProductsFetchingFailed(Reason::FetchingInProgress);
        return;
    }
    SDKLog::Info("Start Fetching additional products...", "FetchAdditionalProducts");
    const auto listed = Service().Products();
    std::set<std::string> ids;
    std::vector<IAPProductDefinition> wanted;
    for (const auto& definition : definitions) {
        const bool known = std::any_of(listed.begin(), listed.end(), [&](const Engine::StoreProduct& p) {
            return p.definition.id == definition.id;
        });
        // Skips products the store already lists and repeats within the request. With "a" listed
        // and a, b, b, c asked for, only b and c remain, in that order.
        if (!known && ids.insert(definition.id).second) wanted.push_back(definition);
    }
    // An empty request ends here too and gets the same ProductsAlreadyFetched answer.
    if (wanted.empty()) {
        SDKLog::Info("Couldn't find any additional product...", "FetchAdditionalProducts");
        SendAdditionalProductsFetchingFailed(Reason::ProductsAlreadyFetched);
        return;
    }
    SDKLog::Info("Fetching additional products...", "FetchAdditionalProducts");
    // Raised before the service is called, because either answer clears it.
    isAdditionalProductsFetching_ = true;
    std::vector<Engine::StoreProductDefinition> asked;
    for (const auto& definition : wanted)
        asked.push_back(StoreIAPExtensions::ToProductDefinition(definition));
    // The success callback keeps its own copy of the wanted definitions: the list sent to the
    // store holds converted records, which lack the premium provider.
    Service().FetchAdditionalProducts(
        std::move(asked), guard_.Wrap([this, wanted] { OnStoreProductsFetched(wanted); }),
        guard_.Wrap([this](const Engine::StoreInitializationFailure& failure) {
            // Cleared before the event goes out, so a listener can start another fetch from its
            // handler.
            isAdditionalProductsFetching_ = false;
            SDKLog::Warning(fmt::format("Fetching additional products failed for Reason : {} - Message :{}",
                                        Engine::ToString(failure.reason), failure.message),
                            "FetchAdditionalProducts");
            SendAdditionalProductsFetchingFailed(AdditionalProductsFetchingFailureReason::FetchingError);
        }));
}

void StoreIAPPlatform::OnStoreProductsFetched(const std::vector<IAPProductDefinition>& definitions) {
    isAdditionalProductsFetching_ = false;
    SDKLog::Info("Additional products fetched", "FetchAdditionalProducts");
    for (const auto& definition : definitions) {
        const auto product = Service().Product(definition.storeSpecificId);
        // A product the store did not return is only logged; the fetch as a whole still reports
        // success.
        if (!product) {
            SDKLog::Debug("Couldn't find product in store - " + definition.storeSpecificId,
                          "FetchAdditionalProducts");
        } else if (StoreCatalog().FindProduct(product->definition.id)) {
            SDKLog::Debug("Product found in catalog, this might be a problem - " + product->definition.id,
                          "FetchAdditionalProducts");
        } else {
            ProductInfo info = StoreIAPExtensions::ToProductInfo(*product);
            // The store does not know this value, so it is carried over from the definition that
            // was asked for.
            info.premiumProvider = definition.premiumProvider;
            AddProduct(std::move(info));
        }
    }
    // Must follow the loop: the refresh adds unlisted store products itself, but without a premium
    // provider.
    RefreshProductsFromStore();
    SendAdditionalProductsFetched();
}

// Asks the store and not the catalogue, so a product that is merely listed in the catalogue does
// not count as fetched.
bool StoreIAPPlatform::IsFetchedProduct(const std::string& productId) const {
    return Service().Product(productId).has_value();
}

// Brings the catalogue in line with the store: unlisted products are added, listed ones get fresh
// availability and store details, and purchases the store no longer backs are cancelled.
void StoreIAPPlatform::RefreshProductsFromStore() {
    if (!IsInitialized()) return;
    SDKLog::Debug("Refreshing products from store", "RefreshProductsFromStore");
    for (const Engine::StoreProduct& product : Service().Products()) {
        const ProductInfo* listed = StoreCatalog().FindProduct(product.definition.id);
        if (!listed) {
            AddProduct(StoreIAPExtensions::ToProductInfo(product));
            continue;
        }
        const ProductInfo info = StoreIAPExtensions::ToProductInfo(product);
        // Worked out before the update event, as the pointer leads into the catalogue and the
        // event may change what it shows. A purchased non-consumable with an empty receipt
        // qualifies; a consumable does not, whatever its receipt.
        const bool purchasedWithoutReceipt = listed->type == Core::IAP::ProductType::NonConsumable &&
                                             listed->purchaseStatus == Core::IAP::PurchaseStatus::Purchased &&
                                             product.receipt.empty();
        SendProductDataUpdated(product.availableToPurchase, {info.id, info.meta});
        // The store no longer holds a purchase of it (refunded, revoked).
        if (purchasedWithoutReceipt) SendPurchaseCancelled(info.id);
    }
}

// Clears the service's log only; the catalogue and the remembered product id are not touched here.
void StoreIAPPlatform::ClearAllTransactions() {
    Service().ClearTransactionLog();
}

// Products from a fetch and from a refresh both pass through here, so either kind of addition is
// logged before it is announced.
void StoreIAPPlatform::AddProduct(ProductInfo product) {
    SDKLog::Info("Added : " + ToJsonText(product), "AddProduct");
    SendProductAdded(product);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::IAP

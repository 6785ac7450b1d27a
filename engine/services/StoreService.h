#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(StoreProductType, int, (Consumable, 0), (NonConsumable, 1), (Subscription, 2))

// Why a purchase failed, numbered as the device's purchase service numbers them.
ENGINE_ENUM(StorePurchaseFailureReason, int, (PurchasingUnavailable, 0), (ExistingPurchasePending, 1),
            (ProductUnavailable, 2), (SignatureInvalid, 3), (UserCancelled, 4), (PaymentDeclined, 5),
            (DuplicateTransaction, 6), (Unknown, 7))

// Why the store (or a fetch of further products) could not be initialised.
ENGINE_ENUM(StoreInitializationFailureReason, int, (PurchasingUnavailable, 0), (NoProductsAvailable, 1),
            (AppNotKnown, 2))

// How a steered purchase ends. Completed charges and delivers; Cancelled, Declined and Unavailable fail
// (UserCancelled, PaymentDeclined, ProductUnavailable); Duplicate fails DuplicateTransaction without a
// transaction; Deferred waits for an approval.
ENGINE_ENUM(StorePurchaseOutcome, int, (Completed, 0), (Cancelled, 1), (Declined, 2), (Unavailable, 3),
            (Duplicate, 4), (Deferred, 5))

// A product the application asks the store about. `storeIds` names it in each store ("GooglePlay",
// "AppleAppStore"); the device's store knows it by its own entry there, else by `id`.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    std::map<std::string, std::string> storeIds;

    // The id the device's store knows the product by.
    std::string StoreSpecificId() const;
};

// A product as the store console lists it: what the store sells, in its own currency.
struct StoreSoldProduct {
    std::string storeSpecificId;
    std::string title;
    std::string description;
    std::string isoCurrencyCode = "USD";
    double price = 0;
};

// A product the store answered for: the asked definition with the store's texts and price, and the
// receipt of its latest purchase on the account (empty when it holds none).
struct StoreProduct {
    StoreProductDefinition definition;
    std::string storeSpecificId;
    std::string title;
    std::string description;
    std::string isoCurrencyCode;
    double price = 0;
    bool availableToPurchase = false;
    std::string transactionId;
    // JSON: "product_id", "transaction_id", "original_transaction_id", "purchase_token".
    std::string receipt;
};

// A purchase handed to the application to deliver. `restored` is set only for a non-consumable the
// account owns and this device has not yet been given.
struct StorePurchase {
    StoreProduct product;
    bool restored = false;
};

struct StoreFailure {
    StorePurchaseFailureReason reason = StorePurchaseFailureReason::Unknown;
    std::string message;
};

struct StoreInitializationFailure {
    StoreInitializationFailureReason reason = StoreInitializationFailureReason::PurchasingUnavailable;
    std::string message;  // empty: the service gave none
};

// The application's listener. Any member may be empty. A processed purchase stays pending on the
// account until the application confirms its transaction.
struct StoreCallbacks {
    std::function<void()> onInitialized;
    std::function<void(const StoreInitializationFailure&)> onInitializeFailed;
    std::function<void(const StorePurchase&)> onProcessPurchase;
    // The product carries the owned purchase's receipt for a duplicate of an owned non-consumable.
    std::function<void(const StoreProduct&, const StoreFailure&)> onPurchaseFailed;
    std::function<void(const StoreProduct&)> onPurchaseDeferred;
};

// One purchase on the account.
struct StoreTransaction {
    std::string productId;  // the store's id of the product
    std::string transactionId;
    StoreProductType type = StoreProductType::Consumable;

    bool operator==(const StoreTransaction&) const = default;
};

// A non-consumable the account owns; `deliveredHere` once this device has confirmed it.
struct StoreOwnership {
    std::string productId;
    std::string transactionId;
    bool deliveredHere = false;

    bool operator==(const StoreOwnership&) const = default;
};

// The player's store account, kept in the data folder (the device) across runs.
struct StoreAccount {
    std::vector<StoreOwnership> owned;
    std::vector<StoreTransaction> unconfirmed;  // processed, not yet confirmed by the application
    std::vector<StoreTransaction> deferred;     // waiting for an approval
    uint64_t nextTransaction = 1;

    bool operator==(const StoreAccount&) const = default;
};

ENGINE_ENUM(StoreRecordKind, int, (Call, 0), (Answer, 1))

// One call of the application or one answer of the store, as a line for logs and tests.
struct StoreRecord {
    StoreRecordKind kind = StoreRecordKind::Call;
    std::string text;
};

// The simulated store of the device. It never contacts a host: what it sells, how purchases end and
// how long answers take are steered; the player's account lives in `<data>/SimulatedStore/Account.json`,
// read on first use (so a reset reads it again, as a new run does) and written atomically on every
// change only. Answers arrive on the main thread through ServiceScheduler after their latency; a reset
// drops them.
//
// Rules: a purchase while offline or before initialisation fails PurchasingUnavailable, of a product
// the store did not answer for ProductUnavailable, while another purchase waits for its answer (or
// one of that product waits for approval) ExistingPurchasePending, of an owned non-consumable
// DuplicateTransaction with the owned purchase's receipt. Every initialisation delivers the
// unconfirmed purchases again, then restores the owned non-consumables this device has not confirmed.
// A deferred purchase is approved after the approval latency, or when the next run reads the account.
class StoreService : public SimulatedService<StoreService> {
public:
    static constexpr std::string_view kResetName = "Engine.StoreService";
    static constexpr std::string_view kAccountFile = "SimulatedStore/Account.json";
    static constexpr std::string_view kGooglePlay = "GooglePlay";
    static constexpr std::string_view kAppleAppStore = "AppleAppStore";
    // The record list keeps its last this many entries.
    static constexpr size_t kRecordedEntries = 512;

    // The store of the running device's platform.
    static std::string_view DeviceStoreName();

    // ---- client side ----
    // The game-services layer the store runs on; `environment` is "production" or "sandbox". `done`
    // gets the failure's message, or none.
    void InitializeServices(std::string environment,
                            std::function<void(std::optional<std::string> error)> done);
    void Initialize(std::vector<StoreProductDefinition> products, StoreCallbacks callbacks);
    void ClearCallbacks();
    bool IsInitialized() const { return initialized_; }
    void InitiatePurchase(const std::string& productId);
    // The application has delivered the purchase: it leaves the pending list.
    void ConfirmPendingPurchase(const std::string& transactionId);
    // Asks for products beyond the initialised ones; those the store sells join Products().
    void FetchAdditionalProducts(std::vector<StoreProductDefinition> products, std::function<void()> done,
                                 std::function<void(const StoreInitializationFailure&)> failed);
    // The products the store answered for, in the order asked.
    std::vector<StoreProduct> Products() const;
    // The answered product the device's store knows by `storeSpecificId`, if any.
    std::optional<StoreProduct> Product(const std::string& storeSpecificId) const;
    // Whether the store answered for `productId` and sells it.
    bool IsAvailableToPurchase(const std::string& productId) const;
    // Forgets which owned products this device was given, so the next initialisation restores them.
    void ClearTransactionLog();

    // ---- steering (tests, the SDK settings' simulation section) ----
    void SetInitLatency(double seconds);
    void SetPurchaseLatency(double seconds);
    void SetFetchLatency(double seconds);
    void SetApprovalLatency(double seconds);
    void SetProductsSold(std::vector<StoreSoldProduct> products);
    // Non-consumables the account owns from elsewhere (another device); those it lacks are added.
    void SetOwnedAtStart(const std::vector<std::string>& storeSpecificIds);
    void SetPurchaseOutcome(StorePurchaseOutcome outcome) { purchaseOutcome_ = outcome; }  // every purchase
    void SetNextPurchaseOutcome(StorePurchaseOutcome outcome) { nextPurchaseOutcome_ = outcome; }
    // Every initialisation (fetch) fails so until set back to none.
    void SetInitializationFailure(std::optional<StoreInitializationFailure> failure) {
        initFailure_ = std::move(failure);
    }
    void SetFetchFailure(std::optional<StoreInitializationFailure> failure) {
        fetchFailure_ = std::move(failure);
    }
    // The next delivered purchase carries this text as its receipt instead of its own (a damaged or
    // forged receipt).
    void SetNextReceipt(std::string receipt) { nextReceipt_ = std::move(receipt); }
    // Sees every record as it is made (the runner's store log).
    void SetRecordObserver(std::function<void(const StoreRecord&)> observer) {
        observer_ = std::move(observer);
    }

    // ---- records ----
    const StoreAccount& Account();
    const std::vector<StoreRecord>& Records() const { return records_; }
    const std::string& Environment() const { return environment_; }

private:
    friend class SimulatedService<StoreService>;
    StoreService() = default;
    // The base's single latency does not fit a service with several kinds of answer.
    using SimulatedService<StoreService>::SetLatency;

    void Post(double delaySeconds, std::function<void()> apply);
    void Record(StoreRecordKind kind, std::string text);
    void EnsureLoaded();
    void Persist();

    const StoreSoldProduct* SoldProduct(const std::string& storeSpecificId) const;
    const StoreProductDefinition* AskedDefinition(const std::string& productId) const;
    const StoreProductDefinition* AskedByStoreId(const std::string& storeSpecificId) const;
    // The product the store answers for `definition`, with the receipt of `transactionId` (empty: the
    // account's latest purchase of it).
    StoreProduct ProductOf(const StoreProductDefinition& definition,
                           const std::string& transactionId = {}) const;
    StoreProduct UnknownProduct(const std::string& productId) const;
    // Why a purchase of `definition` (null: not answered for) is refused now, if it is.
    std::optional<StoreFailure> PurchaseRefusal(const StoreProductDefinition* definition) const;
    const StoreOwnership* Ownership(const std::string& storeSpecificId) const;
    std::string NewTransactionId();

    void AnswerPurchase(const StoreProductDefinition& definition, StorePurchaseOutcome outcome);
    void CompletePurchase(const StoreProductDefinition& definition);
    void DeferPurchase(const StoreProductDefinition& definition);
    // Moves a deferred purchase to the pending list (and ownership); true when it was still deferred.
    bool Approve(const std::string& transactionId);
    void DeliverApproved(const std::string& transactionId);
    void FailPurchase(const StoreProduct& product, StoreFailure failure);
    // Hands a purchase to the application.
    void Deliver(StorePurchase purchase);
    // After an initialisation: the unconfirmed purchases again, then the restores.
    void DeliverOutstanding();

    bool loaded_ = false;
    StoreAccount account_;

    std::string environment_;
    bool initialized_ = false;
    std::vector<StoreProductDefinition> asked_;  // answered for, in the order asked
    StoreCallbacks callbacks_;
    bool purchaseInFlight_ = false;

    double initLatency_ = 0;
    double purchaseLatency_ = 0;
    double fetchLatency_ = 0;
    double approvalLatency_ = 0;
    std::vector<StoreSoldProduct> sold_;
    StorePurchaseOutcome purchaseOutcome_ = StorePurchaseOutcome::Completed;
    std::optional<StorePurchaseOutcome> nextPurchaseOutcome_;
    std::optional<StoreInitializationFailure> initFailure_;
    std::optional<StoreInitializationFailure> fetchFailure_;
    std::optional<std::string> nextReceipt_;

    std::function<void(const StoreRecord&)> observer_;
    std::vector<StoreRecord> records_;
};

}  // namespace Engine

/*
 * Simulates a device store: a client initialises it with products, starts purchases, receives them
 * through callbacks and confirms them. Requests are recorded at once and answered later through
 * the scheduler, and a reset in between drops the answer. The account holds unconfirmed, deferred
 * and owned entries and is written to a file when it changes, so purchases left unconfirmed are
 * delivered again after a later initialisation. Methods that use the account from outside call
 * EnsureLoaded first; the private helpers rely on that having happened.
 */
#include "engine/services/StoreService.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/KeepLast.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Platform.h"

namespace Engine {

namespace {

using nlohmann::json;

bool IsOffline() {
    return Network::Reachability() == NetworkReachability::NotReachable;
}

// Ownable products stay in account_.owned after confirmation and can be restored; a consumable
// lives only in the unconfirmed list and is gone once confirmed.
bool IsOwnable(StoreProductType type) {
    return type != StoreProductType::Consumable;
}

std::filesystem::path AccountPath() {
    return Paths::PersistentDataPath() / StoreService::kAccountFile;
}

// The first item `matches` accepts, or null.
template <class Items, class Predicate>
auto FindFirst(Items& items, Predicate matches) -> decltype(&*items.begin()) {
    // The result points into `items`, so it is good only until that container is changed.
    const auto it = std::find_if(items.begin(), items.end(), matches);
    return it == items.end() ? nullptr : &*it;
}

// The predicate holds a reference to the id, so it must not outlive that string; the callers here
// use it up within one statement.
auto HasTransactionId(const std::string& transactionId) {
    return [&transactionId](const StoreTransaction& t) { return t.transactionId == transactionId; };
}

template <class Callback, class... Args>
void Run(const Callback& callback, Args&&... args) {
    // A copy: the callback may replace the callbacks it came from.
    if (Callback copy = callback) copy(std::forward<Args>(args)...);
}

std::string Receipt(const std::string& storeSpecificId, const std::string& transactionId) {
    return json{{"product_id", storeSpecificId},
                {"transaction_id", transactionId},
                {"original_transaction_id", transactionId},
                {"purchase_token", "token-" + transactionId}}
        .dump();
}

std::string IdList(const std::vector<StoreProductDefinition>& products) {
    std::string ids;
    for (const auto& product : products) ids += (ids.empty() ? "" : ", ") + product.id;
    return ids;
}

// ---- the account file ----

json TransactionsToJson(const std::vector<StoreTransaction>& transactions) {
    json list = json::array();
    for (const auto& t : transactions)
        list.push_back(
            {{"productId", t.productId}, {"transactionId", t.transactionId}, {"type", ToString(t.type)}});
    return list;
}

// Throws on a missing field, a wrong JSON type or an unknown product type, so one bad entry
// rejects the whole list instead of being skipped.
std::vector<StoreTransaction> TransactionsFromJson(const json& list) {
    std::vector<StoreTransaction> transactions;
    for (const auto& entry : list) {
        StoreTransaction t{entry.at("productId").get<std::string>(),
                           entry.at("transactionId").get<std::string>()};
        const auto type = TryParseEnum<StoreProductType>(entry.at("type").get<std::string>());
        if (!type)
            throw std::invalid_argument(fmt::format("transaction {} has no product type", t.transactionId));
        t.type = *type;
        transactions.push_back(std::move(t));
    }
    return transactions;
}

json AccountToJson(const StoreAccount& account) {
    json owned = json::array();
    for (const auto& o : account.owned)
        owned.push_back({{"productId", o.productId},
                         {"transactionId", o.transactionId},
                         {"deliveredHere", o.deliveredHere}});
    return {{"nextTransaction", account.nextTransaction},
            {"owned", owned},
            {"unconfirmed", TransactionsToJson(account.unconfirmed)},
            {"deferred", TransactionsToJson(account.deferred)}};
}

StoreAccount AccountFromJson(const json& stored) {
    if (!stored.is_object()) throw std::invalid_argument("not a JSON object");
    // Filled as a local and returned only when complete, so an exception halfway never leaves a
    // partly read account behind.
    StoreAccount account;
    account.nextTransaction = stored.at("nextTransaction").get<uint64_t>();
    // A stored counter of 0 is refused; the smallest accepted value is 1.
    if (account.nextTransaction < 1)
        throw std::invalid_argument("the next transaction number is not positive");
    for (const auto& entry : stored.at("owned"))
        account.owned.push_back({entry.at("productId").get<std::string>(),
                                 entry.at("transactionId").get<std::string>(),
                                 entry.at("deliveredHere").get<bool>()});
    account.unconfirmed = TransactionsFromJson(stored.at("unconfirmed"));
    account.deferred = TransactionsFromJson(stored.at("deferred"));
    return account;
}

}  // namespace

// Whatever is not an iPhone counts as Google Play, desktop runs included.
std::string_view StoreService::DeviceStoreName() {
    return Platform::IsIPhone() ? kAppleAppStore : kGooglePlay;
}

std::string StoreProductDefinition::StoreSpecificId() const {
    const auto it = storeIds.find(std::string(StoreService::DeviceStoreName()));
    // A missing entry and an empty one both fall back to the product's own id, so the result is
    // empty only if that id is.
    return it == storeIds.end() || it->second.empty() ? id : it->second;
}

// ---- client side ----

void StoreService::InitializeServices(std::string environment,
                                      std::function<void(std::optional<std::string> error)> done) {
    Record(StoreRecordKind::Call, fmt::format("InitializeServices({})", environment));
    environment_ = std::move(environment);
    std::optional<std::string> error;
    // The comparison is exact: "Sandbox" with a capital is answered with an error. The given name
    // is kept in environment_ either way.
    if (environment_ != "production" && environment_ != "sandbox")
        error = fmt::format("Unknown environment \"{}\".", environment_);
    AnswerAtOnce([this, error, done = std::move(done)] {
        Record(StoreRecordKind::Answer, error ? "services failed: " + *error : "services initialized");
        Run(done, error);
    });
}

void StoreService::Initialize(std::vector<StoreProductDefinition> products, StoreCallbacks callbacks) {
    EnsureLoaded();
    Record(StoreRecordKind::Call, fmt::format("Initialize({})", IdList(products)));
    callbacks_ = std::move(callbacks);
    // The store counts as uninitialised until the answer arrives, so purchases and fetches asked
    // for in between are refused, even after an earlier successful initialisation.
    initialized_ = false;
    // The causes are tried in order: a steered failure wins over being offline, which wins over
    // having no sold product. All are judged now, so a connection lost during the latency does not
    // change the answer.
    std::optional<StoreInitializationFailure> failure = initFailure_;
    if (!failure && IsOffline())
        failure = StoreInitializationFailure{StoreInitializationFailureReason::PurchasingUnavailable,
                                             "No internet connection."};
    // Products the store does not sell are dropped silently; initialisation fails only when none
    // remain. With A and B asked for and only A sold, it succeeds with A alone.
    std::erase_if(products,
                  [this](const StoreProductDefinition& p) { return !SoldProduct(p.StoreSpecificId()); });
    if (!failure && products.empty())
        failure = StoreInitializationFailure{StoreInitializationFailureReason::NoProductsAvailable, {}};
    Post(initLatency_, [this, failure, products = std::move(products)]() mutable {
        if (failure) {
            Record(StoreRecordKind::Answer, fmt::format("initialize failed: {}", ToString(failure->reason)));
            Run(callbacks_.onInitializeFailed, *failure);
            return;
        }
        asked_ = std::move(products);
        initialized_ = true;
        Record(StoreRecordKind::Answer, fmt::format("initialized: {}", IdList(asked_)));
        // Outstanding purchases are queued for a later scheduler run, so onInitialized finishes
        // before the first onProcessPurchase. DeliverOutstanding checks initialized_ again because
        // a new Initialize may come in between.
        AnswerAtOnce([this] { DeliverOutstanding(); });
        Run(callbacks_.onInitialized);
    });
}

void StoreService::ClearCallbacks() {
    // Answers look up callbacks_ when they arrive, so those still on their way go on changing and
    // saving the account but call nobody. Functions handed directly to InitializeServices or
    // FetchAdditionalProducts are not affected.
    callbacks_ = {};
}

void StoreService::InitiatePurchase(const std::string& productId) {
    EnsureLoaded();
    Record(StoreRecordKind::Call, fmt::format("InitiatePurchase({})", productId));
    const StoreProductDefinition* definition = AskedDefinition(productId);
    if (std::optional<StoreFailure> refusal = PurchaseRefusal(definition)) {
        StoreProduct product = definition ? ProductOf(*definition) : UnknownProduct(productId);
        // Even an immediate refusal is answered on the next scheduler run, so onPurchaseFailed is
        // never called from inside InitiatePurchase.
        AnswerAtOnce([this, product = std::move(product), refusal = std::move(*refusal)]() mutable {
            FailPurchase(product, std::move(refusal));
        });
        return;
    }
    const StorePurchaseOutcome outcome = nextPurchaseOutcome_.value_or(purchaseOutcome_);
    // The one-time outcome is used up only by a purchase that gets this far; a refused attempt
    // leaves it for the next one.
    nextPurchaseOutcome_.reset();
    purchaseInFlight_ = true;
    // The definition is captured by value because asked_ may be replaced or grow before the answer
    // arrives, which would leave the pointer dangling.
    Post(purchaseLatency_, [this, definition = *definition, outcome] {
        // Cleared before the answer is delivered, so a callback can start the next purchase
        // straight away instead of being told that one is pending.
        purchaseInFlight_ = false;
        AnswerPurchase(definition, outcome);
    });
}

void StoreService::ConfirmPendingPurchase(const std::string& transactionId) {
    EnsureLoaded();
    Record(StoreRecordKind::Call, fmt::format("ConfirmPendingPurchase({})", transactionId));
    const size_t removed = std::erase_if(account_.unconfirmed, HasTransactionId(transactionId));
    bool delivered = false;
    for (auto& owned : account_.owned) {
        // A restored purchase has no unconfirmed entry, so for it this flag is the only change.
        // For a new ownable purchase both happen: the unconfirmed entry goes and the owned one is
        // marked delivered. Confirming the same id a second time changes nothing and ends in the
        // warning below.
        if (owned.transactionId != transactionId || owned.deliveredHere) continue;
        owned.deliveredHere = true;
        delivered = true;
    }
    if (removed == 0 && !delivered) {
        Log::Warning(fmt::format("StoreService: no pending purchase has transaction {}; nothing confirmed.",
                                 transactionId));
        return;
    }
    Persist();
}

void StoreService::FetchAdditionalProducts(std::vector<StoreProductDefinition> products,
                                           std::function<void()> done,
                                           std::function<void(const StoreInitializationFailure&)> failed) {
    Record(StoreRecordKind::Call, fmt::format("FetchAdditionalProducts({})", IdList(products)));
    std::optional<StoreInitializationFailure> failure = fetchFailure_;
    // These conditions replace a steered fetch failure, and an uninitialised store is reported
    // before a missing connection.
    if (!initialized_ || IsOffline())
        failure = StoreInitializationFailure{
            StoreInitializationFailureReason::PurchasingUnavailable,
            initialized_ ? "No internet connection." : "The store is not initialized."};
    // An uninitialised store answers on the next scheduler run; success and the other failures
    // wait for the fetch latency.
    Post(failure && !initialized_ ? 0 : fetchLatency_,
         [this, failure, products = std::move(products), done = std::move(done), failed = std::move(failed)] {
             if (failure) {
                 Record(StoreRecordKind::Answer, fmt::format("fetch failed: {}", ToString(failure->reason)));
                 Run(failed, *failure);
                 return;
             }
             // Unsold products are skipped without an error, and an id already in asked_ keeps its
             // first definition, so fetching the same product twice adds no duplicate.
             for (const auto& product : products)
                 if (SoldProduct(product.StoreSpecificId()) && !AskedDefinition(product.id))
                     asked_.push_back(product);
             Record(StoreRecordKind::Answer, fmt::format("fetched: {}", IdList(products)));
             Run(done);
         });
}

std::vector<StoreProduct> StoreService::Products() const {
    std::vector<StoreProduct> products;
    products.reserve(asked_.size());
    for (const auto& definition : asked_) products.push_back(ProductOf(definition));
    return products;
}

std::optional<StoreProduct> StoreService::Product(const std::string& storeSpecificId) const {
    const StoreProductDefinition* definition = AskedByStoreId(storeSpecificId);
    if (!definition) return std::nullopt;
    return ProductOf(*definition);
}

// Needs both a product accepted by Initialize or a fetch and one in the current sold list, so
// SetProductsSold can turn this false after initialisation.
bool StoreService::IsAvailableToPurchase(const std::string& productId) const {
    const StoreProductDefinition* definition = AskedDefinition(productId);
    return definition && SoldProduct(definition->StoreSpecificId());
}

void StoreService::ClearTransactionLog() {
    EnsureLoaded();
    Record(StoreRecordKind::Call, "ClearTransactionLog()");
    bool changed = false;
    // Every flag must be cleared, so the exchange runs for each entry and `changed` only collects
    // whether one was set. Confirmed ownables are then delivered again as restored after the next
    // initialisation; unconfirmed entries are untouched.
    for (auto& owned : account_.owned) changed |= std::exchange(owned.deliveredHere, false);
    if (changed) Persist();
}

// ---- steering ----

void StoreService::SetInitLatency(double seconds) {
    initLatency_ = seconds;
}
void StoreService::SetPurchaseLatency(double seconds) {
    purchaseLatency_ = seconds;
}
void StoreService::SetFetchLatency(double seconds) {
    fetchLatency_ = seconds;
}
void StoreService::SetApprovalLatency(double seconds) {
    approvalLatency_ = seconds;
}
void StoreService::SetProductsSold(std::vector<StoreSoldProduct> products) {
    sold_ = std::move(products);
}

void StoreService::SetOwnedAtStart(const std::vector<std::string>& storeSpecificIds) {
    EnsureLoaded();
    bool added = false;
    for (const auto& id : storeSpecificIds) {
        // Ownership also sees entries added earlier in this loop, so an id listed twice is added
        // once. The new entries are not marked delivered, so they arrive as restored purchases
        // once their product is asked for.
        if (id.empty() || Ownership(id)) continue;
        account_.owned.push_back({id, NewTransactionId(), false});
        added = true;
    }
    if (added) Persist();
}

const StoreAccount& StoreService::Account() {
    EnsureLoaded();
    return account_;
}

// ---- inside ----

void StoreService::Post(double delaySeconds, std::function<void()> apply) {
    // Takes its own delay in place of the base class's single latency; Guard still drops the work
    // if the service is reset first.
    ServiceScheduler::Post(delaySeconds, Guard(std::move(apply)));
}

void StoreService::Record(StoreRecordKind kind, std::string text) {
    const StoreRecord& record = KeepLast(records_, kRecordedEntries, StoreRecord{kind, std::move(text)});
    Run(observer_, record);
}

void StoreService::EnsureLoaded() {
    if (loaded_) return;
    // Set before the work starts: Approve below records entries and so runs the observer, and an
    // observer that asks for Account() must not start a second load. It also means a failed read
    // is not tried again by this instance.
    loaded_ = true;
    const auto path = AccountPath();
    if (auto removed = FileSystem::RemoveStaleTemporaries(path); !removed)
        Log::Error(
            fmt::format("StoreService: leftover temporary files of the account stay: {}", removed.Error()));
    if (!FileSystem::FileExists(path)) return;
    auto text = FileSystem::ReadAllText(path);
    if (!text) {
        Log::Error(
            fmt::format("StoreService: could not read the account, a fresh one is used: {}", text.Error()));
        return;
    }
    try {
        const json stored = ParseJson<json>(text.Value());
        account_ = AccountFromJson(stored);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("StoreService: the account file is unreadable, a fresh account is used: {}",
                               e.what()));
        // The unreadable file stays as it is until the next Persist replaces it.
        account_ = {};
        return;
    }
    // A new run: what waited for approval has been approved meanwhile.
    if (account_.deferred.empty()) return;
    // The ids are copied first because Approve erases from account_.deferred, which would break a
    // loop over that list and any reference into it.
    std::vector<std::string> deferred;
    for (const auto& t : account_.deferred) deferred.push_back(t.transactionId);
    // Nothing is delivered here; the approved purchases now sit in the unconfirmed list, where
    // DeliverOutstanding finds them after initialisation.
    for (const auto& transactionId : deferred) Approve(transactionId);
    Persist();
}

void StoreService::Persist() {
    const auto path = AccountPath();
    auto created = FileSystem::CreateDirectory(path.parent_path());
    // The write is tried only if the directory is there; otherwise the directory error is passed
    // on. A failure is just logged, and the account in memory stays in use.
    auto written = created ? FileSystem::WriteAtomic(path, AccountToJson(account_).dump(2)) : created;
    if (!written) Log::Error(fmt::format("StoreService: could not store the account: {}", written.Error()));
}

const StoreSoldProduct* StoreService::SoldProduct(const std::string& storeSpecificId) const {
    return FindFirst(sold_, [&](const StoreSoldProduct& p) { return p.storeSpecificId == storeSpecificId; });
}

const StoreProductDefinition* StoreService::AskedDefinition(const std::string& productId) const {
    return FindFirst(asked_, [&](const StoreProductDefinition& p) { return p.id == productId; });
}

const StoreProductDefinition* StoreService::AskedByStoreId(const std::string& storeSpecificId) const {
    return FindFirst(asked_,
                     [&](const StoreProductDefinition& p) { return p.StoreSpecificId() == storeSpecificId; });
}

StoreProduct StoreService::ProductOf(const StoreProductDefinition& definition,
                                     const std::string& transactionId) const {
    StoreProduct product;
    product.definition = definition;
    product.storeSpecificId = definition.StoreSpecificId();
    if (const StoreSoldProduct* sold = SoldProduct(product.storeSpecificId)) {
        product.title = sold->title;
        product.description = sold->description;
        product.isoCurrencyCode = sold->isoCurrencyCode;
        product.price = sold->price;
        product.availableToPurchase = true;
    }
    // A delivery names its transaction, because one consumable may have several unconfirmed ones.
    // Without a name an owned entry is preferred, then the last matching unconfirmed one: with
    // SIM-000001 and SIM-000002 open for the same product, the result is SIM-000002. With no match
    // both the id and the receipt stay empty.
    if (!transactionId.empty()) {
        product.transactionId = transactionId;
    } else if (const StoreOwnership* owned = Ownership(product.storeSpecificId)) {
        product.transactionId = owned->transactionId;
    } else {
        for (const auto& t : account_.unconfirmed)
            if (t.productId == product.storeSpecificId) product.transactionId = t.transactionId;
    }
    if (!product.transactionId.empty())
        product.receipt = Receipt(product.storeSpecificId, product.transactionId);
    return product;
}

StoreProduct StoreService::UnknownProduct(const std::string& productId) const {
    StoreProduct product;
    product.definition.id = productId;
    product.storeSpecificId = productId;
    return product;
}

// The order decides which reason the player sees, and the null check must come before the
// definition is used. No value means the purchase may go ahead.
std::optional<StoreFailure> StoreService::PurchaseRefusal(const StoreProductDefinition* definition) const {
    using Reason = StorePurchaseFailureReason;
    if (!initialized_) return StoreFailure{Reason::PurchasingUnavailable, "The store is not initialized."};
    if (IsOffline()) return StoreFailure{Reason::PurchasingUnavailable, "No internet connection."};
    if (!definition) return StoreFailure{Reason::ProductUnavailable, "The store does not sell this product."};
    const std::string storeId = definition->StoreSpecificId();
    const bool deferred = std::any_of(account_.deferred.begin(), account_.deferred.end(),
                                      [&](const StoreTransaction& t) { return t.productId == storeId; });
    // A purchase in flight blocks every product, while a deferred one blocks only its own until it
    // is approved.
    if (purchaseInFlight_ || deferred)
        return StoreFailure{Reason::ExistingPurchasePending, "Another purchase is waiting for its answer."};
    // Consumables can be bought again even while an earlier purchase of the same product is
    // unconfirmed.
    if (IsOwnable(definition->type) && Ownership(storeId))
        return StoreFailure{Reason::DuplicateTransaction, "The account already owns this product."};
    return std::nullopt;
}

const StoreOwnership* StoreService::Ownership(const std::string& storeSpecificId) const {
    return FindFirst(account_.owned, [&](const StoreOwnership& o) { return o.productId == storeSpecificId; });
}

// Pads to at least six digits: a counter of 7 gives SIM-000007 and becomes 8. The counter is not
// saved here, so callers must Persist afterwards or the number would be handed out again in the
// next run.
std::string StoreService::NewTransactionId() {
    return fmt::format("SIM-{:06}", account_.nextTransaction++);
}

void StoreService::AnswerPurchase(const StoreProductDefinition& definition, StorePurchaseOutcome outcome) {
    using Reason = StorePurchaseFailureReason;
    StoreProduct product = ProductOf(definition);
    switch (outcome) {
        case StorePurchaseOutcome::Completed:
            return CompletePurchase(definition);
        case StorePurchaseOutcome::Deferred:
            return DeferPurchase(definition);
        case StorePurchaseOutcome::Cancelled:
            return FailPurchase(product, {Reason::UserCancelled, "The player cancelled the purchase."});
        case StorePurchaseOutcome::Declined:
            return FailPurchase(product, {Reason::PaymentDeclined, "The payment was declined."});
        case StorePurchaseOutcome::Unavailable:
            return FailPurchase(product, {Reason::ProductUnavailable, "The product is not available."});
        case StorePurchaseOutcome::Duplicate:
            // ProductOf may have filled these in from an earlier purchase; the duplicate answer
            // carries neither a transaction nor a receipt.
            product.transactionId.clear();
            product.receipt.clear();
            return FailPurchase(product,
                                {Reason::DuplicateTransaction, "The purchase duplicates an earlier one."});
    }
}

void StoreService::CompletePurchase(const StoreProductDefinition& definition) {
    const std::string storeId = definition.StoreSpecificId();
    const std::string transactionId = NewTransactionId();
    // An ownable product enters both lists under one transaction id, which lets
    // ConfirmPendingPurchase settle both and DeliverOutstanding avoid delivering it twice.
    account_.unconfirmed.push_back({storeId, transactionId, definition.type});
    if (IsOwnable(definition.type)) account_.owned.push_back({storeId, transactionId, false});
    // Saved before delivery, because the callback may confirm at once and a run that ends before
    // confirming must find the purchase again.
    Persist();
    Deliver({ProductOf(definition, transactionId), false});
}

void StoreService::DeferPurchase(const StoreProductDefinition& definition) {
    const std::string transactionId = NewTransactionId();
    account_.deferred.push_back({definition.StoreSpecificId(), transactionId, definition.type});
    Persist();
    Record(StoreRecordKind::Answer, fmt::format("purchase deferred: {} {}", definition.id, transactionId));
    // The waiting approval does not survive the process, but the saved deferred entry does, and
    // EnsureLoaded approves it in the next run.
    Post(approvalLatency_, [this, transactionId] {
        if (!Approve(transactionId)) return;
        Persist();
        DeliverApproved(transactionId);
    });
    Run(callbacks_.onPurchaseDeferred, ProductOf(definition));
}

// Moves a deferred transaction to the unconfirmed list, and to the owned one if ownable, keeping
// its id. Returns false and changes nothing when the id is not waiting. Saving and delivering are
// left to the caller.
bool StoreService::Approve(const std::string& transactionId) {
    const auto it =
        std::find_if(account_.deferred.begin(), account_.deferred.end(), HasTransactionId(transactionId));
    if (it == account_.deferred.end()) return false;
    // Copied because the erase below invalidates the iterator.
    const StoreTransaction approved = *it;
    account_.deferred.erase(it);
    account_.unconfirmed.push_back(approved);
    if (IsOwnable(approved.type))
        account_.owned.push_back({approved.productId, approved.transactionId, false});
    Record(StoreRecordKind::Answer,
           fmt::format("purchase approved: {} {}", approved.productId, transactionId));
    return true;
}

void StoreService::DeliverApproved(const std::string& transactionId) {
    const StoreTransaction* pending = FindFirst(account_.unconfirmed, HasTransactionId(transactionId));
    if (!pending || !initialized_) return;  // delivered after the next initialisation
    const StoreProductDefinition* definition = AskedByStoreId(pending->productId);
    // A product not asked for in this session stays unconfirmed and is delivered after an
    // initialisation that includes it.
    if (!definition) return;
    Deliver({ProductOf(*definition, transactionId), false});
}

void StoreService::FailPurchase(const StoreProduct& product, StoreFailure failure) {
    Record(StoreRecordKind::Answer,
           fmt::format("purchase failed: {} {}", product.definition.id, ToString(failure.reason)));
    Run(callbacks_.onPurchaseFailed, product, failure);
}

void StoreService::DeliverOutstanding() {
    if (!initialized_) return;
    // All deliveries are collected before the first goes out: a callback may confirm at once,
    // which erases from account_.unconfirmed and would invalidate the loops below.
    std::vector<StorePurchase> deliveries;
    for (const auto& pending : account_.unconfirmed) {
        const StoreProductDefinition* definition = AskedByStoreId(pending.productId);
        if (!definition) continue;
        deliveries.push_back({ProductOf(*definition, pending.transactionId), false});
    }
    for (const auto& owned : account_.owned) {
        const bool pending = std::any_of(account_.unconfirmed.begin(), account_.unconfirmed.end(),
                                         HasTransactionId(owned.transactionId));
        const StoreProductDefinition* definition = AskedByStoreId(owned.productId);
        // Skips what is already confirmed here and what the loop above delivers as a new purchase.
        // An ownable purchase never confirmed therefore comes once with restored false; one whose
        // flag ClearTransactionLog reset comes with restored true.
        if (owned.deliveredHere || pending || !definition || !IsOwnable(definition->type)) continue;
        deliveries.push_back({ProductOf(*definition, owned.transactionId), true});
    }
    for (auto& delivery : deliveries) Deliver(std::move(delivery));
}

void StoreService::Deliver(StorePurchase purchase) {
    // A steered receipt replaces the generated one for a single delivery, new or restored, and is
    // then used up. When several are outstanding, the first one gets it.
    if (nextReceipt_) purchase.product.receipt = *std::exchange(nextReceipt_, std::nullopt);
    Record(StoreRecordKind::Answer,
           fmt::format("{}: {} {}", purchase.restored ? "purchase restored" : "purchase processed",
                       purchase.product.definition.id, purchase.product.transactionId));
    Run(callbacks_.onProcessPurchase, purchase);
}

}  // namespace Engine

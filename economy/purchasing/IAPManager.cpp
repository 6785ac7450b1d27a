/*
 * Start wires both directions: the SDK's events on one side and the game's request signals on the
 * other, each to a private handler. A request goes through PurchaseProduct, which ends either in a
 * failure signal or in a start signal followed by the SDK call; the outcome comes back through the
 * SDK's completed or failed event. Completions, live or replayed, meet in
 * DispatchPurchaseSucceeded, and failures in DispatchPurchaseFailureSignal. The static lookups
 * need no instance: they ask the SDK's manager anew on each call and hand out clones of its
 * records.
 */
#include "economy/purchasing/IAPManager.h"

#include <utility>

#include "core/data/IAPFailureReason.h"
#include "core/logging/AppLog.h"
#include "core/purchasing/PurchaseReplayWindow.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "economy/store/StoreUtils.h"
#include "engine/platform/NetworkReachability.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/ProductInfo.h"
#include "sdk/core/iap/PurchaseFailureReason.h"
#include "sdk/core/iap/StoreItemInfo.h"
#include "sdk/core/utilities/Utils.h"

namespace GameSystem::Modules::InAppPurchasing {

namespace {

using ::Common::AppLog;
using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Kelmwick::DaduzidozURE::Core::IAP::PurchaseFailureReason;
using Vantor::Utils::Signals;

// Only NotReachable counts as offline; any other reachability lets a request go on to the SDK.
bool IsOffline() {
    return Engine::Network::Reachability() == Engine::NetworkReachability::NotReachable;
}

}  // namespace

void IAPManager::Start() {
    CreateAdditionalProductFetcher();
    // Without an SDK manager just its three events are skipped. The game's signals below are
    // subscribed regardless, so a purchase request still gets a failure as its answer.
    if (auto* iap = DaduzidozURE::IAP()) {
        Subscribe(iap->OnInitialized, &IAPManager::HandleIAPInitialized);
        Subscribe(iap->OnPurchaseCompleted, &IAPManager::HandleIAPPurchaseCompleted);
        Subscribe(iap->OnPurchaseFailed, &IAPManager::HandleIAPPurchaseFailed);
    }
    Subscribe(Signals::Get<PurchaseIAPProduct>(), &IAPManager::PurchaseProduct);
    Subscribe(Signals::Get<FetchAdditionalIAPProducts>(), &IAPManager::FetchAdditionalProducts);
    Subscribe(Signals::Get<MissedPurchaseCompleted>(), &IAPManager::HandleMissedPurchaseCompleted);
    UI::Windows::MainMenu::StorePanel::StoreUtils::Initialize();
}

void IAPManager::OnDestroy() {
    additionalProductFetcher_.reset();
}

void IAPManager::Initialize() {
    // The flag is used up even when the SDK is not ready yet; the announcement then comes from the
    // OnInitialized subscription made in Start. The check below serves a manager that started
    // after that event had already fired.
    if (isInitialized_) return;
    isInitialized_ = true;
    const auto* iap = DaduzidozURE::IAP();
    if (iap != nullptr && iap->IsInitialized()) HandleIAPInitialized();
}

void IAPManager::HandleIAPInitialized() {
    Signals::Get<IAPManagerInitialized>().Dispatch();
}

void IAPManager::FetchAdditionalProducts(
    std::vector<std::shared_ptr<AdditionalProductFetcher::Definition>> definitions) {
    CreateAdditionalProductFetcher();
    additionalProductFetcher_->AddProducts(definitions);
}

void IAPManager::CreateAdditionalProductFetcher() {
    // Keeps a single fetcher with a single subscription, however often this is called; replacing
    // it would drop the products queued in the old one.
    if (additionalProductFetcher_) return;
    additionalProductFetcher_ = std::make_unique<AdditionalProductFetcher>(*this);
    Subscribe(additionalProductFetcher_->OnFetchComplete, &IAPManager::HandleIAPAdditionalProductsFetched);
}

void IAPManager::HandleIAPAdditionalProductsFetched() {
    Signals::Get<AdditionalIAPProductsFetched>().Dispatch();
}

// Each early exit sends one failure and no PurchaseIAPStarted, so a start is announced only for a
// request that really goes to the SDK.
void IAPManager::PurchaseProduct(std::string productId, std::string purchaseScreen) {
    if (IsOffline()) {
        DispatchPurchaseFailureSignal(productId, IAPFailureReason::LostConnection);
        return;
    }
    auto* iap = DaduzidozURE::IAP();
    if (iap == nullptr) {
        AppLog::Error("The SDK's purchase manager is missing: " + productId + " cannot be bought",
                      "PurchaseProduct");
        DispatchPurchaseFailureSignal(productId, IAPFailureReason::PurchaseCancelled);
        return;
    }
    // Dispatched before the SDK call, so listeners hear of the start before any outcome that call
    // may bring.
    Signals::Get<PurchaseIAPStarted>().Dispatch(productId);
    // The screen goes out in snake case, "StorePopup" as "store_popup", or empty when the
    // conversion yields nothing; the SDK hands it back with the completion.
    iap->PurchaseProduct(
        productId, Kelmwick::DaduzidozURE::Core::Utilities::Utils::ToSnakeCase(purchaseScreen).value_or(""));
}

void IAPManager::DispatchPurchaseFailureSignal(const std::string& productId, IAPFailureReason reason) {
    Signals::Get<PurchaseIAPProductFailed>().Dispatch(productId, reason);
}

void IAPManager::HandleIAPPurchaseCompleted(const std::string& productId, const std::shared_ptr<ProductInfo>&,
                                            const std::string&, const std::string& purchaseScreen,
                                            bool isRestored) {
    // While loading, the SDK scene keeps this completion and replays it once loading has finished:
    // taking it live as well would grant the pack twice.
    if (PurchaseReplayWindow::IsOpen()) return;
    DispatchPurchaseSucceeded(productId, purchaseScreen, isRestored);
}

// Does not consult the replay window as the live handler does: this already is the replay, and
// dropping it would leave the purchase without a success signal.
void IAPManager::HandleMissedPurchaseCompleted(std::string productId, std::shared_ptr<ProductInfo>,
                                               std::string, std::string purchaseScreen, bool isRestored) {
    DispatchPurchaseSucceeded(productId, purchaseScreen, isRestored);
}

void IAPManager::DispatchPurchaseSucceeded(const std::string& productId, const std::string& purchaseScreen,
                                           bool isRestored) {
    Signals::Get<PurchaseIAPProductSucceeded>().Dispatch(productId, purchaseScreen, isRestored);
}

void IAPManager::HandleIAPPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                         const std::string&) {
    DispatchPurchaseFailureSignal(productId, ToFailureReason(reason));
}

IAPFailureReason IAPManager::ToFailureReason(PurchaseFailureReason reason) {
    return reason == PurchaseFailureReason::DuplicateTransaction ? IAPFailureReason::DuplicateTransaction
                                                                 : IAPFailureReason::PurchaseCancelled;
}

// Expects the catalogue id itself, while TryGetProductInfo expects a layout key and translates it.
// A missing SDK manager ends in the same warning and null as a missing record.
std::shared_ptr<IAPManager::ProductInfo> IAPManager::GetProductInfo(const std::string& productId) {
    auto* iap = DaduzidozURE::IAP();
    const ProductInfo* info = iap != nullptr ? iap->GetProductInfo(productId) : nullptr;
    if (info == nullptr) {
        AppLog::Warning("Product info for " + productId + " is null", "GetProductInfo");
        return nullptr;
    }
    return info->Clone();
}

bool IAPManager::TryGetProductInfo(const std::string& productId, std::shared_ptr<ProductInfo>& info) {
    // Cleared first, so a false return never leaves the caller holding a record from an earlier
    // lookup.
    info.reset();
    auto* iap = DaduzidozURE::IAP();
    Kelmwick::DaduzidozURE::Core::IAP::StoreItemInfo entry;
    if (iap == nullptr || !iap->TryGetStoreItem(productId, entry, true)) {
        AppLog::Warning("Store item for " + productId + " is null", "TryGetProductInfo");
        return false;
    }
    ProductInfo* record = nullptr;
    // Second step of the lookup: the layout entry's androidKey serves as the catalogue id, with no
    // check of the platform.
    if (!iap->TryGetProductInfo(entry.iapConfig.androidKey, record) || record == nullptr) {
        AppLog::Warning("Product info for " + productId + " is null", "TryGetProductInfo");
        return false;
    }
    info = record->Clone();
    return true;
}

bool IAPManager::IsPremiumProduct(const std::string& productId) {
    std::shared_ptr<ProductInfo> info;
    // The order matters: info is null when the lookup fails, and the short circuit keeps it from
    // being dereferenced.
    return TryGetProductInfo(productId, info) && info->premiumProvider;
}

IAPProductMeta IAPManager::MetaOf(const ProductInfo& info) {
    return {info.meta.price, info.meta.currencyCode};
}

}  // namespace GameSystem::Modules::InAppPurchasing

/*
 * Connects the SDK's layout news and purchase results to the handlers that grant packs. Layout
 * signals lead to CreateOrUpdatePurchaseHandlers, which fills a static table filed by layout key.
 * Purchase looks a pack up by that key, while a result arrives with a catalogue id and is matched
 * by a scan. A success with a matching handler is granted at once; one without is saved, and
 * Update tries it again through GrantPendingPurchases. The flag isStartedPurchaseFromInGame_
 * carries over from Purchase to the next result and decides whether the waiting popup is closed.
 */
#include "economy/purchasing/IAPPurchaseHandlerController.h"

#include <utility>

#include "core/data/IAPFailureReason.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "economy/purchasing/IAPManagerSaveData.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/core/Resettables.h"
#include "engine/time/Time.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/StoreEnums.h"
#include "sdk/core/iap/StoreInfo.h"
#include "sdk/core/iap/StoreItemInfo.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::Modules::InAppPurchasing {

namespace {

using ::Common::AppLog;
using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Kelmwick::DaduzidozURE::Core::IAP::ItemType;
using Vantor::Utils::Signals;

}  // namespace

// The tables and the flag are static and outlive any one component, so Reset is registered during
// static initialisation as well as being called by OnDestroy.
const bool IAPPurchaseHandlerController::registered_ = Engine::Resettables::Register(
    "GameSystem.Modules.InAppPurchasing.IAPPurchaseHandlerController", &IAPPurchaseHandlerController::Reset);

void IAPPurchaseHandlerController::Reset() {
    purchaseHandlers_.clear();
    grantHooks_.clear();
    isStartedPurchaseFromInGame_ = false;
}

// Subscribes first and builds once directly at the end, so a layout loaded before this component
// woke still gets its handlers.
void IAPPurchaseHandlerController::Awake() {
    if (auto* remoteConfig = DaduzidozURE::RemoteConfig())
        Subscribe(remoteConfig->OnLoadingCompleted,
                  &IAPPurchaseHandlerController::CreateOrUpdatePurchaseHandlers);
    // The list of ids is ignored: the whole layout is walked again.
    if (auto* iap = DaduzidozURE::IAP())
        Subscribe(iap->OnStoreInfoUpdated,
                  [this](const std::vector<std::string>&) { CreateOrUpdatePurchaseHandlers(); });
    Subscribe(Signals::Get<PurchaseIAPProductSucceeded>(),
              &IAPPurchaseHandlerController::HandlePurchaseSucceeded);
    Subscribe(Signals::Get<PurchaseIAPProductFailed>(), &IAPPurchaseHandlerController::HandlePurchaseFailed);
    Subscribe(Signals::Get<IAPManagerInitialized>(),
              &IAPPurchaseHandlerController::CreateOrUpdatePurchaseHandlers);
    CreateOrUpdatePurchaseHandlers();
}

// Listeners are emptied before the table is cleared because handlers are held by shared_ptr: one
// still held elsewhere would otherwise keep its callbacks.
void IAPPurchaseHandlerController::OnDestroy() {
    for (auto& [productId, handler] : purchaseHandlers_) handler->RemoveListeners();
    Reset();
}

// A known pack keeps its handler object, since a new one would start without the listeners already
// added. A pack that has left the layout keeps its handler too, as nothing is removed here. A new
// handler needs no StoreInfoUpdated call: its constructor reads the entry.
void IAPPurchaseHandlerController::CreateOrUpdatePurchaseHandlers() {
    auto* iap = DaduzidozURE::IAP();
    if (iap == nullptr) return;
    for (const auto& list : iap->StoreInfo().storeItemLists) {
        for (const auto& entry : list.storeItems) {
            if (entry.itemType != ItemType::IAP) continue;
            if (IAPPurchaseHandler* handler = Handler(entry.key))
                handler->StoreInfoUpdated();
            else
                CreatePurchaseHandler(entry.key);
        }
    }
}

void IAPPurchaseHandlerController::Purchase(const std::string& productId, const std::string& screenName,
                                            std::shared_ptr<Data::DiffInfo> diffInfo,
                                            PurchaseSuccessCallback onComplete,
                                            std::function<void()> onFailed) {
    IAPPurchaseHandler* handler = Handler(productId);
    if (handler == nullptr) {
        AppLog::Error("Invalid product id to purchase! Product id: " + productId, "Purchase");
        return;
    }
    if (!handler->IsPurchasable()) {
        AppLog::Error("This product is not purchasable. Product id: " + productId, "Purchase");
        Signals::Get<UI::Common::OpenPurchaseCancelledPopup>().Dispatch(IAPFailureReason::PurchaseCancelled);
        return;
    }
    // Set before the handler is called, so a result arriving during that call would already find
    // it.
    isStartedPurchaseFromInGame_ = true;
    handler->Purchase(screenName, std::move(diffInfo), std::move(onComplete), std::move(onFailed));
}

void IAPPurchaseHandlerController::CreatePurchaseHandler(const std::string& productId) {
    if (Handler(productId) == nullptr)
        purchaseHandlers_.insert_or_assign(productId, std::make_shared<IAPPurchaseHandler>(productId));
}

// Hooks are kept apart from the handlers, so one can be set before its pack has a handler. A
// second hook for the same key replaces the first.
void IAPPurchaseHandlerController::SetGrantHook(const std::string& productId, PurchaseSuccessCallback hook) {
    if (hook)
        grantHooks_.insert_or_assign(productId, std::move(hook));
    else
        grantHooks_.erase(productId);
}

// Both checks are needed: a handler can exist while its layout entry has not been found.
float IAPPurchaseHandlerController::GetPrice(const std::string& productId) {
    const IAPPurchaseHandler* handler = Handler(productId);
    return handler != nullptr && handler->StoreItem() ? handler->StoreItem()->iapConfig.meta.price : 0.0f;
}

std::string IAPPurchaseHandlerController::GetCurrencyCode(const std::string& productId) {
    const IAPPurchaseHandler* handler = Handler(productId);
    return handler != nullptr && handler->StoreItem() ? handler->StoreItem()->iapConfig.meta.currencyCode
                                                      : "USD";
}

bool IAPPurchaseHandlerController::IsAvailable(const std::string& productId) {
    const IAPPurchaseHandler* handler = Handler(productId);
    return handler != nullptr && handler->IsAvailable();
}

bool IAPPurchaseHandlerController::IsPurchasable(const std::string& productId) {
    const IAPPurchaseHandler* handler = Handler(productId);
    return handler != nullptr && handler->IsPurchasable();
}

// Unlike IsPurchasable, this leaves out whether the store offers the product.
bool IAPPurchaseHandlerController::CheckPrerequisites(const std::string& productId) {
    const IAPPurchaseHandler* handler = Handler(productId);
    return handler != nullptr && handler->CheckPrerequisites();
}

// The table owns the handler, so the pointer must not be kept past Reset, which clears the table.
IAPPurchaseHandler* IAPPurchaseHandlerController::Handler(const std::string& productId) {
    const auto it = purchaseHandlers_.find(productId);
    return it == purchaseHandlers_.end() ? nullptr : it->second.get();
}

// The table is filed by layout key, so a catalogue id needs a scan: "com.game.goldframe" finds the
// handler filed under "gold_frame_bundle". Handlers without an entry have no id to compare and are
// passed over.
IAPPurchaseHandler* IAPPurchaseHandlerController::HandlerForCatalogueId(std::string_view catalogueId) {
    for (auto& [productId, handler] : purchaseHandlers_)
        if (handler->StoreItem() && handler->CatalogueId() == catalogueId) return handler.get();
    return nullptr;
}

// The hook is found by layout key, not catalogue id. The conditional yields a temporary copy, so a
// hook that replaces or removes itself while running does not destroy the function being run.
void IAPPurchaseHandlerController::Grant(IAPPurchaseHandler& handler, bool isRestored) {
    const auto hook = grantHooks_.find(handler.ProductId());
    handler.PurchaseSucceeded(isRestored, hook == grantHooks_.end() ? nullptr : hook->second);
}

void IAPPurchaseHandlerController::HandlePurchaseSucceeded(std::string productId, std::string,
                                                           bool isRestored) {
    // Any result, matched or not, puts the pending check off by a full cooldown.
    purchaseCheckerTimer_ = 0.0f;
    if (isStartedPurchaseFromInGame_) {
        Signals::Get<UI::Common::RequestCloseStoreWaitingForPurchase>().Dispatch();
        // Cleared before the grant, so a purchase started from a grant callback can set it again
        // without losing it here.
        isStartedPurchaseFromInGame_ = false;
    }
    if (IAPPurchaseHandler* handler = HandlerForCatalogueId(productId))
        Grant(*handler, isRestored);
    else
        IAPManagerSaveData::ReceivePurchaseCompletedEvent(productId, isRestored);
}

void IAPPurchaseHandlerController::HandlePurchaseFailed(std::string productId, IAPFailureReason reason) {
    purchaseCheckerTimer_ = 0.0f;
    // The handler's failure callback runs before the popups change. A failure that matches no
    // handler still closes the waiting popup and shows its reason if the flag is set.
    if (IAPPurchaseHandler* handler = HandlerForCatalogueId(productId)) handler->PurchaseFailed();
    if (isStartedPurchaseFromInGame_) {
        Signals::Get<UI::Common::RequestCloseStoreWaitingForPurchase>().Dispatch();
        Signals::Get<UI::Common::OpenPurchaseCancelledPopup>().Dispatch(reason);
        isStartedPurchaseFromInGame_ = false;
    }
}

void IAPPurchaseHandlerController::Update() {
    purchaseCheckerTimer_ += Engine::Time::UnscaledDeltaTime();
    if (purchaseCheckerTimer_ < PurchaseCheckCooldown) return;
    // Restarts from zero and drops the excess, so one long frame leads to one check, not several.
    purchaseCheckerTimer_ = 0.0f;
    GrantPendingPurchases();
}

void IAPPurchaseHandlerController::GrantPendingPurchases() {
    // A copy: each grant removes its entry from the record.
    const std::vector<PurchasedProductInfo> pending = IAPManagerSaveData::PurchasedProductInfos.Get();
    for (auto entry = pending.rbegin(); entry != pending.rend(); ++entry) {
        IAPPurchaseHandler* handler = HandlerForCatalogueId(entry->productId);
        // Without a handler the entry stays in the record for a later check.
        if (handler == nullptr) continue;
        Grant(*handler, entry->isRestored);
        // Removed only after the grant, so an entry does not leave the record before its rewards
        // are signalled.
        IAPManagerSaveData::GivenRewardsForPurchase(entry->productId);
    }
}

}  // namespace GameSystem::Modules::InAppPurchasing

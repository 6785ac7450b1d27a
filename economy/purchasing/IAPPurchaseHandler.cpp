/*
 * Follows one store product, named by its layout key, from lookup to reward. The constructor finds
 * the layout entry and, if the catalogue has no purchasable record for it, asks for one by signal;
 * when the fetch is announced, the same checks run again without asking anew. Purchase stores the
 * callbacks and sends the request, and PurchaseSucceeded or PurchaseFailed settles it. Both take
 * the callback out and clear the stored state before calling it, so a callback can begin another
 * purchase on the same handler.
 */
#include "economy/purchasing/IAPPurchaseHandler.h"

#include <utility>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "economy/purchasing/IAPManager.h"
#include "economy/store/StoreUtils.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/IAPManagerSave.h"
#include "sdk/core/iap/IAPProductDefinition.h"
#include "sdk/core/iap/ProductInfo.h"
#include "sdk/core/iap/StoreEnums.h"
#include "sdk/core/iap/StoreItemInfo.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::Modules::InAppPurchasing {

namespace {

using ::Common::AppLog;
using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Kelmwick::DaduzidozURE::Core::IAP::IAPManagerSave;
using Kelmwick::DaduzidozURE::Core::IAP::IAPProductDefinition;
using Kelmwick::DaduzidozURE::Core::IAP::ItemType;
using Kelmwick::DaduzidozURE::Core::IAP::ProductInfo;
using Vantor::Utils::Signals;

// Static, so that CatalogueId can return a reference that stays valid when there is no layout
// entry.
const std::string& NoCatalogueId() {
    static const std::string none;
    return none;
}

bool HasStock(const std::string& productId) {
    auto* iap = DaduzidozURE::IAP();
    return iap != nullptr && iap->HasStock(productId);
}

// Bought at least once: the sold count of the catalogue id of the layout entry with that key.
bool WasBought(const std::string& layoutKey) {
    auto* iap = DaduzidozURE::IAP();
    Kelmwick::DaduzidozURE::Core::IAP::StoreItemInfo entry;
    if (iap == nullptr || !iap->TryGetStoreItem(layoutKey, entry, true)) return false;
    // Sales are counted under the catalogue id, whereas prerequisites are named by layout key,
    // hence the entry lookup above. It accepts inactive entries, so a pack no longer on offer
    // still counts as bought.
    const auto sold = IAPManagerSave::TryGetIAPSaveData(entry.iapConfig.androidKey);
    return sold && sold->PurchasedCount > 0;
}

}  // namespace

IAPPurchaseHandler::IAPPurchaseHandler(std::string productId) : productId_(std::move(productId)) {
    if (GetProductData()) CheckProductAvailability(true);
}

IAPPurchaseHandler::~IAPPurchaseHandler() = default;

const std::string& IAPPurchaseHandler::CatalogueId() const {
    return storeItemInfo_ ? storeItemInfo_->iapConfig.androidKey : NoCatalogueId();
}

bool IAPPurchaseHandler::GetProductData() {
    auto* iap = DaduzidozURE::IAP();
    // Filled in a fresh object, so a failed lookup or a wrong item type leaves storeItemInfo_ as
    // it was.
    auto entry = std::make_shared<StoreItemInfo>();
    if (iap == nullptr || !iap->TryGetStoreItem(productId_, *entry, true)) {
        isAvailable_ = false;
        AppLog::Warning(
            "Couldn't find product in StoreDefaultConfig (StoreInfo) with product id: " + productId_,
            "GetProductData");
        return false;
    }
    if (entry->itemType != ItemType::IAP) {
        isAvailable_ = false;
        AppLog::Error(
            "The ItemType of the store item must be IAP to enable IAPPurchaseHandler. Product id: " +
                productId_,
            "GetProductData");
        return false;
    }
    // Stored before the check for activity: an inactive entry still supplies CatalogueId, while
    // CheckPrerequisites turns it down.
    storeItemInfo_ = entry;
    if (!entry->isActive) {
        isAvailable_ = false;
        AppLog::Error("Found product but this is not available. Product id: " + productId_, "GetProductData");
        return false;
    }
    return true;
}

void IAPPurchaseHandler::CheckProductAvailability(bool shouldFetch) {
    // Once set, availability lasts until GetProductData withdraws it; until then there is neither
    // a new lookup nor another notification.
    if (isAvailable_) return;
    auto* iap = DaduzidozURE::IAP();
    ProductInfo* record = nullptr;
    if (iap != nullptr && storeItemInfo_ &&
        iap->TryGetProductInfo(storeItemInfo_->iapConfig.androidKey, record) && record != nullptr &&
        record->availableToPurchase) {
        if (!onProductUpdated_.Empty()) onProductUpdated_.Invoke(IAPManager::MetaOf(*record));
        isAvailable_ = true;
        return;
    }
    // The run after a fetch passes false and stops here. Otherwise a product the store does not
    // deliver would be requested again after every completed fetch.
    if (!shouldFetch || !storeItemInfo_) return;
    // A token of 0 means not subscribed yet, which keeps this to one subscription. It is made
    // before the request below, so an answer given during that dispatch is not missed.
    if (productsFetched_.Token() == 0)
        productsFetched_ = Signals::Get<AdditionalIAPProductsFetched>().Subscribe(
            this, &IAPPurchaseHandler::OnAdditionalIAPProductsFetched);
    const std::string& catalogueId = storeItemInfo_->iapConfig.androidKey;
    Signals::Get<FetchAdditionalIAPProducts>().Dispatch({std::make_shared<IAPProductDefinition>(
        IAPProductDefinition{catalogueId, catalogueId, storeItemInfo_->productType,
                             storeItemInfo_->premiumProvider, storeItemInfo_->premiumProviderDuration})});
}

void IAPPurchaseHandler::StoreInfoUpdated() {
    if (GetProductData()) CheckProductAvailability(false);
}

void IAPPurchaseHandler::OnAdditionalIAPProductsFetched() {
    StoreInfoUpdated();
}

bool IAPPurchaseHandler::CheckPrerequisites() const {
    if (!storeItemInfo_ || storeItemInfo_->itemType != ItemType::IAP || !storeItemInfo_->isActive)
        return false;
    // Stock is asked for by the layout key, not by the catalogue id.
    if (!HasStock(productId_)) return false;
    // All prerequisites must have been bought; an empty list passes.
    for (const std::string& prerequisite : storeItemInfo_->preRequisiteItemIds)
        if (!WasBought(prerequisite)) return false;
    return true;
}

void IAPPurchaseHandler::DispatchProductUpdated() {
    // With nobody listening, the lookup and its possible warning are spared.
    if (onProductUpdated_.Empty()) return;
    std::shared_ptr<ProductInfo> record;
    if (IAPManager::TryGetProductInfo(productId_, record))
        onProductUpdated_.Invoke(IAPManager::MetaOf(*record));
}

void IAPPurchaseHandler::Purchase(const std::string& screenName, std::shared_ptr<Data::DiffInfo> diffInfo,
                                  PurchaseSuccessCallback onComplete, std::function<void()> onFailed) {
    // Drops the callbacks of an earlier attempt and the onProductUpdated_ listeners too, so
    // whoever still wants price updates has to register again.
    RemoveListeners();
    std::shared_ptr<ProductInfo> record;
    if (HasStock(productId_) && IAPManager::TryGetProductInfo(productId_, record)) {
        // Stored before the request goes out, because the manager can send a failure from within
        // that dispatch, as it does while offline.
        diffInfo_ = std::move(diffInfo);
        onPurchaseSuccess_ = std::move(onComplete);
        onPurchaseFailed_ = std::move(onFailed);
        // Sends the catalogue record's own id, since the SDK does not buy by layout key.
        Signals::Get<PurchaseIAPProduct>().Dispatch(record->id, screenName);
        Signals::Get<UI::Common::OpenWaitingForPurchasePopup>().Dispatch();
        return;
    }
    if (onFailed) onFailed();
    RemoveListeners();
}

void IAPPurchaseHandler::PurchaseSucceeded(bool isRestored, const PurchaseSuccessCallback& grantHook) {
    if (storeItemInfo_ && storeItemInfo_->premiumProvider)
        Signals::Get<::Common::NoAdsPurchased>().Dispatch();
    std::vector<std::shared_ptr<Data::RewardSignalMeta>> metas;
    for (auto& reward : UI::Windows::MainMenu::StorePanel::StoreUtils::GetIAPItemRewardsFromStoreItemInfo(
             storeItemInfo_.get()))
        metas.push_back(std::make_shared<Data::RewardSignalMeta>(std::move(reward), false));
    for (const auto& meta : metas) {
        switch (meta->RewardData()->RewardType()) {
            case Enum::RewardType::NonConsumable:
                Signals::Get<::Common::NonConsumableEarned>().Dispatch(meta, diffInfo_, nullptr);
                break;
            case Enum::RewardType::Consumable:
                Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diffInfo_, nullptr);
                break;
            // No signal is sent for a chest here, but its entry stays in metas, so the grant hook
            // and the success callback still receive it.
            case Enum::RewardType::Chest:
                break;
        }
    }
    // Runs after the reward signals and before the buyer's callback, which therefore finds the
    // hook's work done.
    if (grantHook) grantHook(metas, isRestored);
    // Moved out first because RemoveListeners clears the member. Clearing after the call instead
    // would wipe the callbacks of a purchase started inside it.
    const PurchaseSuccessCallback onSuccess = std::move(onPurchaseSuccess_);
    RemoveListeners();
    if (onSuccess) onSuccess(metas, isRestored);
}

void IAPPurchaseHandler::PurchaseFailed() {
    // Same order as on success. With no purchase pending the callback is empty and nothing is
    // called, so a repeated failure has no further effect on the caller.
    const std::function<void()> onFailed = std::move(onPurchaseFailed_);
    RemoveListeners();
    if (onFailed) onFailed();
}

void IAPPurchaseHandler::RemoveListeners() {
    onPurchaseSuccess_ = nullptr;
    onPurchaseFailed_ = nullptr;
    onProductUpdated_.Clear();
}

}  // namespace GameSystem::Modules::InAppPurchasing

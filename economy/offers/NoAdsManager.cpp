/*
 * Sells the no-ads products, keeps the offer's unlock and counts how often its popup is shown.
 * OnRemoteConfigLoaded turns the two remote blocks into definitions, and GetProductMeta needs them
 * to find a price, so it returns an empty meta before that. Purchase remembers the id it was
 * given, and OnPurchaseSucceeded reads it back to decide whether to grant the no-ads state.
 * Ownership is not held here but asked of NoAdsState each time.
 */
#include "economy/offers/NoAdsManager.h"

#include <utility>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "economy/offers/NoAdsRemoteConfig.h"
#include "economy/offers/NoAdsSaveData.h"
#include "economy/offers/NoAdsState.h"
#include "economy/purchasing/IAPManager.h"
#include "economy/purchasing/IAPProductData.h"
#include "economy/purchasing/IAPPurchaseHandlerController.h"
#include "engine/objects/WeakRef.h"
#include "features/signals/UnlockSignals.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"
#include "sdk/core/iap/IAPProductDefinition.h"
#include "sdk/core/iap/ProductInfo.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::Modules::NoAds {

namespace {

using InAppPurchasing::IAPProductData;
using Kelmwick::DaduzidozURE::Core::IAP::IAPProductDefinition;
using Kelmwick::DaduzidozURE::Core::IAP::ProductInfo;
using Vantor::Utils::Signals;

// Only the block's store id is used; the offer sells both products as non-consumables.
std::shared_ptr<IAPProductDefinition> MakeDefinition(const std::shared_ptr<IAPProductData>& product) {
    // Null stands for a product that cannot be looked up, because its JSON did not parse or names
    // no store id for this platform; GetProductMeta tests for it.
    if (product == nullptr || product->CurrentStoreId().empty()) return nullptr;
    const std::string& id = product->CurrentStoreId();
    // The store id fills both id fields, so with the default JSON GetProductMeta later looks up
    // the plain product as remove_ads.
    return std::make_shared<IAPProductDefinition>(
        IAPProductDefinition{id, id, Kelmwick::DaduzidozURE::Core::IAP::ProductType::NonConsumable});
}

}  // namespace

void NoAdsManager::Awake() {
    Subscribe(Signals::Get<Gameplay::NoAdsShown>(), &NoAdsManager::OnNoAdsShown);
}

void NoAdsManager::OnRemoteConfigLoaded() {
    noAdsProduct_ = MakeDefinition(NoAdsRemoteConfig::NoAdsProduct());
    noAdsWithRewardProduct_ = MakeDefinition(NoAdsRemoteConfig::NoAdsWithRewardProduct());
}

void NoAdsManager::Initialize() {
    Signals::Get<::Common::AddUnlockable>().Dispatch(this);
    totalOfferCurrentSession_ = 0;
}

bool NoAdsManager::Locked() const {
    return !NoAdsSaveData::isUnlocked;
}

bool NoAdsManager::Available() const {
    return NoAdsRemoteConfig::NoAdsAvailable;
}

std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> NoAdsManager::UnlockConditions() const {
    return NoAdsRemoteConfig::UnlockConditions();
}

void NoAdsManager::Unlock() {
    // Set before the dispatch, so a listener that calls Locked in response already gets the new
    // answer.
    NoAdsSaveData::isUnlocked = true;
    Signals::Get<::Common::LockChanged>().Dispatch(this);
}

void NoAdsManager::Lock() {
    NoAdsSaveData::isUnlocked = false;
    Signals::Get<::Common::LockChanged>().Dispatch(this);
}

bool NoAdsManager::Purchasable() const {
    return !Locked() && PurchasableWithOutLock();
}

bool NoAdsManager::PurchasableWithOutLock() const {
    return Available() && !NoAdsState::IsOwned();
}

void NoAdsManager::OnNoAdsShown() {
    ++totalOfferCurrentSession_;
}

void NoAdsManager::Purchase(const std::string& productId, const std::string& screenName,
                            std::shared_ptr<Data::DiffInfo> diffInfo) {
    // Stored before the request because the success callback receives no product id, and
    // OnPurchaseSucceeded needs one.
    productId_ = productId;
    // The callback may outlive this manager, so it holds a weak reference and does nothing once
    // the manager is gone.
    Engine::WeakRef<NoAdsManager> self(this);
    InAppPurchasing::IAPPurchaseHandlerController::Purchase(
        productId, screenName, std::move(diffInfo),
        [self](const std::vector<std::shared_ptr<Data::RewardSignalMeta>>&, bool) {
            if (NoAdsManager* manager = self.Get()) manager->OnPurchaseSucceeded();
        },
        nullptr);
}

void NoAdsManager::OnPurchaseSucceeded() {
    Signals::Get<::UI::Common::OpenPurchaseCompletedPopup>().Dispatch(nullptr);
    // The completed popup opens for whichever product was bought, but the state is granted here
    // only if the purchase manager counts that product as premium.
    if (InAppPurchasing::IAPManager::IsPremiumProduct(productId_)) NoAdsState::Grant();
}

InAppPurchasing::IAPProductMeta NoAdsManager::GetProductMeta(bool withReward) const {
    const auto& product = withReward ? noAdsWithRewardProduct_ : noAdsProduct_;
    if (product == nullptr) return {};
    const std::shared_ptr<ProductInfo> info = InAppPurchasing::IAPManager::GetProductInfo(product->id);
    // A configured product can still be unknown to the catalogue, for example before its details
    // were fetched, so this second null also gives an empty meta.
    if (info == nullptr) return {};
    return InAppPurchasing::IAPManager::MetaOf(*info);
}

}  // namespace GameSystem::Modules::NoAds

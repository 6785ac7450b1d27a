/*
 * Sells the no-ads pack through NoAdsManager. The manager is looked up in OnInitialized, and
 * Purchasable, which both the press and the visibility check ask, is false without it.
 */
#include "economy/store/NoAdsStoreButton.h"

#include <memory>

#include "core/data/DiffInfo.h"
#include "core/managers/AppManagerBase.h"
#include "economy/offers/NoAdsManager.h"

namespace UI::Buttons::StoreButtons {

void NoAdsStoreButton::OnInitialized() {
    noAdsManager_ =
        GameSystem::Managers::AppManagerBase::TryGetManager<GameSystem::Modules::NoAds::NoAdsManager>();
}

bool NoAdsStoreButton::Purchasable() const {
    const GameSystem::Modules::NoAds::NoAdsManager* manager = noAdsManager_.Get();
    return manager != nullptr && manager->PurchasableWithOutLock();
}

void NoAdsStoreButton::OnBuyButtonClicked() {
    if (!Purchasable() || IsPurchasing()) return;
    // Locked before the purchase is asked for, so the lock is already in place if the answer comes
    // within the call.
    LockPurchase();
    // Purchasable() has just found the manager, so the reference is not null here.
    noAdsManager_.Get()->Purchase(
        NoAdsProductId, PurchaseScreenName,
        std::make_shared<GameSystem::Data::DiffInfo>(GameSystem::Enum::DiffReason::no_ads,
                                                     GameSystem::Enum::DiffReasonAction::buy));
}

bool NoAdsStoreButton::IsVisible() const {
    // Purchasable() already rules out an owned no-ads state.
    return AStoreUIItem::IsVisible() && Purchasable();
}

}  // namespace UI::Buttons::StoreButtons

/*
 * Carries the offer from its remote data through purchase to payout. OnRemoteConfigLoaded fills
 * the product id, price and gold, and Initialize registers callbacks under that id, so the config
 * has to be loaded first. Purchase starts a buy, OnPurchaseStarted records in the saved
 * PurchasePending flag whether the start came from here, and GrantOffer pays only while that flag
 * is set. The success callback and the grant hook both end in GrantOffer, so whichever comes first
 * pays and the other finds the flag cleared.
 */
#include "economy/offers/LimitedOfferManager.h"

#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "economy/offers/LimitedOfferRemoteConfig.h"
#include "economy/offers/LimitedOfferRemoteData.h"
#include "economy/offers/LimitedOfferSaveData.h"
#include "economy/offers/NoAdsState.h"
#include "economy/purchasing/IAPManager.h"
#include "economy/purchasing/IAPPurchaseHandlerController.h"
#include "economy/signals/StoreSignals.h"
#include "engine/numbers/CheckedMath.h"
#include "engine/objects/WeakRef.h"
#include "features/signals/UnlockSignals.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"

namespace GameSystem::Modules::LimitedOffer {

namespace {

using InAppPurchasing::IAPPurchaseHandlerController;
using Vantor::Utils::Signals;
using Rewards = std::vector<std::shared_ptr<Data::RewardSignalMeta>>;

}  // namespace

void LimitedOfferManager::Awake() {
    Subscribe(Signals::Get<InAppPurchasing::PurchaseIAPStarted>(), &LimitedOfferManager::OnPurchaseStarted);
}

void LimitedOfferManager::OnDestroy() {
    if (productId_.empty()) return;
    IAPPurchaseHandlerController::SetGrantHook(productId_, nullptr);
    IAPPurchaseHandlerController::RemoveListenerToProductUpdated(productId_, this,
                                                                 &LimitedOfferManager::OnProductUpdated);
}

void LimitedOfferManager::OnRemoteConfigLoaded() {
    // Cleared first so that missing data or a missing store id leaves it empty, which Initialize,
    // Purchasable, Purchase and OnDestroy all read as "no product".
    productId_.clear();
    const std::shared_ptr<LimitedOfferRemoteData> data = LimitedOfferRemoteConfig::Data();
    if (data == nullptr) return;
    const InAppPurchasing::IAPProductData& product = data->iAPProductData;
    if (product.CurrentStoreId().empty()) {
        ::Common::AppLog::Error("The limited offer's data names no product; the offer stays off",
                                "LimitedOffer");
        return;
    }
    // With the default JSON this gives remove_ads, 4.99, USD and 1000 gold on Android and iOS.
    // OnProductUpdated later replaces the price and currency, but the gold stays as configured.
    productId_ = product.CurrentStoreId();
    iapPrice_ = product.price;
    iapCurrencyCode_ = std::string(product.CurrencyCode());
    iapCoin_ = data->coin;
}

// GrantOffer on this manager while it lives.
InAppPurchasing::PurchaseSuccessCallback LimitedOfferManager::GrantOfferCallback() {
    // Held weakly because the purchase handlers keep the callback and may call it after this
    // manager is gone. Nothing is paid then, and PurchasePending stays set in the save data.
    Engine::WeakRef<LimitedOfferManager> self(this);
    return [self](const Rewards&, bool) {
        if (LimitedOfferManager* manager = self.Get()) manager->GrantOffer();
    };
}

void LimitedOfferManager::Initialize() {
    // Dispatched before the product check, so the offer is announced as an unlockable even when it
    // has nothing to sell.
    Signals::Get<::Common::AddUnlockable>().Dispatch(this);
    if (productId_.empty()) return;
    // Both registrations are keyed by productId_ and OnDestroy removes them by the same id, so the
    // id must stay unchanged between the two.
    IAPPurchaseHandlerController::SetGrantHook(productId_, GrantOfferCallback());
    IAPPurchaseHandlerController::AddListenerToProductUpdated(productId_, this,
                                                              &LimitedOfferManager::OnProductUpdated);
}

bool LimitedOfferManager::Locked() const {
    return !LimitedOfferSaveData::Unlocked();
}

bool LimitedOfferManager::Available() const {
    return LimitedOfferRemoteConfig::LimitedOfferAvailable;
}

std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> LimitedOfferManager::UnlockConditions() const {
    return LimitedOfferRemoteConfig::UnlockConditions();
}

void LimitedOfferManager::Unlock() {
    LimitedOfferSaveData::SetUnlocked(true);
    Signals::Get<::Common::LockChanged>().Dispatch(this);
}

void LimitedOfferManager::Lock() {
    LimitedOfferSaveData::SetUnlocked(false);
    Signals::Get<::Common::LockChanged>().Dispatch(this);
}

bool LimitedOfferManager::Purchasable() const {
    return Available() && !Locked() && !productId_.empty() && !NoAds::NoAdsState::IsOwned();
}

// Checks only that a product exists. The remote switch, the unlock and the no-ads ownership are
// tested by Purchasable, which the caller has to ask first.
void LimitedOfferManager::Purchase(const std::string& screenName) {
    if (productId_.empty()) {
        ::Common::AppLog::Error("The limited offer has no product to buy", "LimitedOffer");
        return;
    }
    // The start this request leads to comes back within the call.
    requestingPurchase_ = true;
    IAPPurchaseHandlerController::Purchase(productId_, screenName, nullptr, GrantOfferCallback(), nullptr);
    requestingPurchase_ = false;
}

void LimitedOfferManager::OnPurchaseStarted(std::string productId) {
    // Any later start ends the wait: only the offer's own purchase is paid by the grant hook.
    const bool pending = requestingPurchase_ && productId == productId_;
    // Written only on a change, as the setter also reports it to the save system. If the flag is
    // set and another product starts, pending is false and the flag is cleared; the same happens
    // when this product is started from elsewhere, since requestingPurchase_ is then false.
    if (pending != LimitedOfferSaveData::PurchasePending()) LimitedOfferSaveData::SetPurchasePending(pending);
}

void LimitedOfferManager::OnProductUpdated(InAppPurchasing::IAPProductMeta meta) {
    iapPrice_ = meta.Price;
    iapCurrencyCode_ = meta.CurrencyCode;
    iapAvailable_ = true;
    // Sent last, so a listener that reads back from this manager gets the store's price and sees
    // IAPAvailable as true.
    Signals::Get<::Common::LimitedOfferIAPUpdated>().Dispatch(meta);
}

void LimitedOfferManager::GrantOffer() {
    if (!LimitedOfferSaveData::PurchasePending()) return;
    // Cleared before anything is dispatched, so a second call for the same purchase returns at the
    // check above instead of paying again.
    LimitedOfferSaveData::SetPurchasePending(false);
    // A premium pack's handler grants the no-ads state and announces it itself.
    if (!InAppPurchasing::IAPManager::IsPremiumProduct(productId_)) {
        NoAds::NoAdsState::Grant();
        Signals::Get<::Common::NoAdsPurchased>().Dispatch();
    }
    auto meta =
        std::make_shared<Data::RewardSignalMeta>(std::make_shared<Data::RewardData::ConsumableRewardData>(
            Enum::ConsumableItemType::Gold, Engine::Numbers::SaturatingToInt32(iapCoin_),
            Enum::CountType::Amount));
    auto diff = std::make_shared<Data::DiffInfo>(Enum::DiffReason::limited_offer,
                                                 Enum::DiffReasonAction::limited_offer_claimed);
    // The callback captures both shared pointers by value, which keeps the reward and its reason
    // alive until the answer arrives, even after this method has returned.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, [meta, diff](bool success) {
        if (!success) return;
        // The gold's reward is queued first: a run started before it finds nothing to run and the
        // counter's reward, queued behind it with the input blocked, would never play.
        Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
        Signals::Get<::Common::InstantRunRewards>().Dispatch();
    });
}

}  // namespace GameSystem::Modules::LimitedOffer

#pragma once

#include "core/signals/ASignal.h"
#include "economy/Forward.h"

// The store.
namespace Common {

VANTOR_SIGNAL(Common, PurchaseCompletedPopupClosed);
// Show the out-of-stock popup.
VANTOR_SIGNAL(Common, StoreOutOfStock);
// Show the not-enough-gold popup.
VANTOR_SIGNAL(Common, StoreNeedGold);
// The limited offer's product data (price, currency) arrived.
VANTOR_SIGNAL(Common, LimitedOfferIAPUpdated, GameSystem::Modules::InAppPurchasing::IAPProductMeta);
// Declared for the store's flows; nothing dispatches or hears them yet.
VANTOR_SIGNAL(Common, PurchaseCompleted);
VANTOR_SIGNAL(Common, PurchaseCancelled);
VANTOR_SIGNAL(Common, StoreConnectionLost);
VANTOR_SIGNAL(Common, StoreWaitingForPurchase);
VANTOR_SIGNAL(Common, MenuPanelCheckForBundle);

}  // namespace Common

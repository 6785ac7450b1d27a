/*
 * Registers the text lines that the UI dump prints for the two offer popups, joining what a popup
 * knows itself with what its offer's manager reports. The manager is looked up again at each dump,
 * so the line shows the current offer state; without a manager it reads "no" and 0.
 */
#include "screens/popups/offers/OfferPopupDump.h"

#include <fmt/format.h>

#include "core/managers/AppManagerBase.h"
#include "economy/buttons/IAPPriceButton.h"
#include "economy/offers/LimitedOfferManager.h"
#include "economy/offers/NoAdsManager.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/offers/LimitedOfferPopup.h"
#include "screens/popups/offers/NoAdsPopup.h"

namespace UI::Popups::Offers {

namespace {

using GameSystem::Managers::AppManagerBase;

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

// A button that is missing counts as not buyable, so the dump can run on a half-built popup.
bool Buyable(const Buttons::IAPPriceButton* button) {
    return button != nullptr && button->Interactable();
}

}  // namespace

void OfferPopupDump::Register() {
    Engine::UI::UiDump::RegisterFor<NoAds::NoAdsPopup>("NoAdsPopup", [](const NoAds::NoAdsPopup& popup) {
        const auto* manager = AppManagerBase::TryGetManager<GameSystem::Modules::NoAds::NoAdsManager>();
        // Here "locked" means that the popup waits for a purchase's answer, not that the offer is
        // locked; "purchasable" leaves the offer's lock out.
        return fmt::format(
            "NoAdsPopup(purchasable {0}, hints {1}, shown {2}, locked {3})",
            YesNo(manager != nullptr && manager->PurchasableWithOutLock()), popup.NoAdsHintRewardAmount(),
            manager != nullptr ? manager->TotalOfferCurrentSession() : 0, YesNo(popup.AwaitingPurchase()));
    });
    Engine::UI::UiDump::RegisterFor<LimitedOffer::LimitedOfferPopup>(
        "LimitedOfferPopup", [](const LimitedOffer::LimitedOfferPopup& popup) {
            const auto* manager =
                AppManagerBase::TryGetManager<GameSystem::Modules::LimitedOffer::LimitedOfferManager>();
            // "Store price" only tells whether the product was fetched, not what it costs.
            // "Buyable" is the button's own state and can differ from "purchasable", which comes
            // from the manager.
            return fmt::format("LimitedOfferPopup(purchasable {0}, coin {1}, store price {2}, buyable {3})",
                               YesNo(manager != nullptr && manager->Purchasable()),
                               manager != nullptr ? manager->IAPCoin() : 0, YesNo(popup.DidFetchProduct()),
                               YesNo(Buyable(popup.buyNoAdsButton.Get())));
        });
}

}  // namespace UI::Popups::Offers

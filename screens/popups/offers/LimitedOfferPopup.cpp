/*
 * Shows one limited offer with its gold and price, and hands a buy press to LimitedOfferManager.
 * ShowOfferData runs once the remote config has loaded and again on each open, reading the
 * manager's current values; a price update signal refreshes the button in between.
 * didFetchProduct_ only goes from false to true, and it decides whether ShowOfferData presents the
 * price as buyable.
 */
#include "screens/popups/offers/LimitedOfferPopup.h"

#include <string>

#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "economy/buttons/IAPPriceButton.h"
#include "economy/offers/LimitedOfferManager.h"
#include "economy/purchasing/IAPProductMeta.h"
#include "economy/signals/StoreSignals.h"
#include "engine/ui/LocalizedLabel.h"
#include "ui/popups/RemoteConfigLoaded.h"

namespace UI::Popups::LimitedOffer {

namespace {

using GameSystem::Modules::LimitedOffer::LimitedOfferManager;

LimitedOfferManager* Manager() {
    return GameSystem::Managers::AppManagerBase::TryGetManager<LimitedOfferManager>();
}

}  // namespace

void LimitedOfferPopup::AddListeners() {
    if (auto* button = buyNoAdsButton.Get()) Subscribe(button->OnClick(), &LimitedOfferPopup::OnBuyClicked);
    if (auto* button = rejectButton.Get()) Subscribe(button->OnClick(), &LimitedOfferPopup::UI_Close);
    Subscribe(Vantor::Utils::Signals::Get<::Common::LimitedOfferIAPUpdated>(),
              &LimitedOfferPopup::OnLimitedOfferIAPUpdated);
    WhenRemoteConfigLoaded(*this, [this] { ShowOfferData(); });
}

void LimitedOfferPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    // The managers read the remote values after the popup was made; a buy press locked the button.
    ShowOfferData();
}

void LimitedOfferPopup::ShowOfferData() {
    const LimitedOfferManager* manager = Manager();
    // Without a manager the texts and the price stay as they were.
    if (manager == nullptr) return;
    const std::string coin = std::to_string(manager->IAPCoin());
    for (const auto& holder : paramManagers) {
        if (Engine::UI::LocalizedLabel* label = holder.Get()) {
            label->SetParameter(std::string(CoinParameter), coin);
            label->Localize();
        }
    }
    // The price may have come before this popup was made.
    didFetchProduct_ = didFetchProduct_ || manager->IAPAvailable();
    if (auto* button = buyNoAdsButton.Get())
        button->SetButtonPrice(manager->IAPPrice(), manager->IAPCurrencyCode(), didFetchProduct_);
}

void LimitedOfferPopup::OnLimitedOfferIAPUpdated(GameSystem::Modules::InAppPurchasing::IAPProductMeta meta) {
    if (auto* button = buyNoAdsButton.Get()) button->SetButtonPrice(meta.Price, meta.CurrencyCode, true);
    // Remembered so that ShowOfferData keeps the price buyable on the next open.
    didFetchProduct_ = true;
}

// The popup closes in either case, but only a purchasable offer starts a purchase. The press also
// locks the button against a second one, and ShowOfferData sets it up anew on the next open.
void LimitedOfferPopup::OnBuyClicked() {
    LimitedOfferManager* manager = Manager();
    if (manager != nullptr && manager->Purchasable()) {
        manager->Purchase(Engine::ToString(ScreenId::LimitedOfferPopup));
        if (auto* button = buyNoAdsButton.Get()) button->SetInteractable(false);
    }
    UI_Close();
}

}  // namespace UI::Popups::LimitedOffer

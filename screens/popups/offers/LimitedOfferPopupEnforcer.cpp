/*
 * Registers the limited offer as a forced popup when the app goes from gameplay to the menu, and
 * unregisters it when gameplay starts. Registering does not decide whether it is due:
 * CanEnforcePopup answers that from the state of both offers and the saved level at the time of
 * the call.
 */
#include "screens/popups/offers/LimitedOfferPopupEnforcer.h"

#include "core/managers/AppManagerBase.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/offers/LimitedOfferManager.h"
#include "economy/offers/NoAdsManager.h"

namespace UI::Popups::LimitedOffer {

namespace {

using GameSystem::Managers::AppManagerBase;
using GameSystem::Managers::AppState;

}  // namespace

void LimitedOfferPopupEnforcer::Awake() {
    Subscribe(Vantor::Utils::Signals::Get<::Common::AppStateChanged>(),
              &LimitedOfferPopupEnforcer::OnAppStateChanged);
}

void LimitedOfferPopupEnforcer::OnAppStateChanged(AppState previous, AppState next) {
    // A menu reached from a state other than gameplay registers nothing.
    if (previous == AppState::Gameplay && next == AppState::Menu)
        RegisterForcePopup();
    else if (next == AppState::Gameplay)
        UnRegisterForcePopup();
}

bool LimitedOfferPopupEnforcer::CanEnforcePopup() const {
    const auto* offer =
        AppManagerBase::TryGetManager<GameSystem::Modules::LimitedOffer::LimitedOfferManager>();
    const auto* noAds = AppManagerBase::TryGetManager<GameSystem::Modules::NoAds::NoAdsManager>();
    // A missing manager counts as not due; each null check has to stand before the call it guards.
    return offer != nullptr && offer->Purchasable() && noAds != nullptr && noAds->Purchasable() &&
           IsOfferLevel(GameSystem::SaveSystem::GlobalSaveData::Level->Amount());
}

}  // namespace UI::Popups::LimitedOffer

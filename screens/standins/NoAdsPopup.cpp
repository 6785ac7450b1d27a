/*
 * Counts each showing of the no-ads offer and announces it; the base class runs first, then the
 * count goes up, and only then do the popup and offer signals go out.
 */
#include "screens/standins/NoAdsPopup.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::StandIns {

using Vantor::Utils::Signals;

void NoAdsPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    ++shownCount_;
    Signals::Get<::UI::Common::PopupOpened>().Dispatch(::UI::ScreenId::NoAdsPopup);
    Signals::Get<GameSystem::Gameplay::NoAdsShown>().Dispatch();
}

void NoAdsPopup::On_UIClose() {
    PopupBase::On_UIClose();
    Signals::Get<::UI::Common::PopupClosed>().Dispatch(::UI::ScreenId::NoAdsPopup);
}

}  // namespace UI::StandIns

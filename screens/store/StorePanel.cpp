/*
 * Ties the shared store area to the menu's store page. Turning the page's canvas on requests the
 * area under this page's container, and turning it off requests its hiding. Selecting the page
 * sends a click event.
 */
#include "screens/store/StorePanel.h"

#include <memory>
#include <string>

#include "core/signals/Signals.h"
#include "economy/store/StoreArea.h"
#include "economy/store/StoreAreaProperties.h"
#include "ui/analytics/PondmetricsEventHelper.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Windows::MainMenu::StorePanel {

using Vantor::Utils::Signals;

void StorePanel::OnChangeCanvasStateChanged(bool newState) {
    AMainMenuPanelController::OnChangeCanvasStateChanged(newState);
    const std::string area(::UI::Popups::Store::StoreArea::TemplateName);
    // The null argument is the action after a purchase: the page has none, while the store popup
    // passes its caller's.
    if (newState)
        Signals::Get<::UI::Common::RequestIndependentUIShow>().Dispatch(
            area, std::make_shared<::UI::Popups::Store::StoreAreaProperties>(
                      nullptr, storeAreaContainer.Get(), ScreenName));
    else
        Signals::Get<::UI::Common::RequestIndependentUIHide>().Dispatch(area);
}

void StorePanel::OnMainMenuSelectedIndexChanged(bool withNavigationButton) {
    AMainMenuPanelController::OnMainMenuSelectedIndexChanged(withNavigationButton);
    // Selecting another page reaches this handler too, and must not be counted as a visit to the
    // store.
    if (!IsCurrentlySelectedMenuIndex()) return;
    // The button name keeps a tap on the navigation bar, `store`, apart from a swipe,
    // `store_scroll`.
    SDKBinding::Analytics::PondmetricsEventHelper::SendClickEventWithButtonName(
        ::UI::ScreenId::NavigationPanel, withNavigationButton ? "store" : "store_scroll");
}

}  // namespace UI::Windows::MainMenu::StorePanel

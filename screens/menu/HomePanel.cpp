/*
 * Passes the page's lifecycle events on to its home view, after the base class has handled them.
 */
#include "screens/menu/HomePanel.h"

#include "screens/menu/HomeCommon.h"

namespace UI::Windows::MainMenu {

void HomePanel::Awake() {
    AMainMenuPanelController::Awake();
    // homeCommon must be wired before Awake runs, or the view gets no screen id here.
    if (auto* home = homeCommon.Get()) home->SetScreenId(::UI::ScreenId::HomePanel);
}

void HomePanel::On_UIOpen() {
    AMainMenuPanelController::On_UIOpen();
    if (auto* home = homeCommon.Get()) {
        home->ForceLocalizePlayButton();
        home->ShowWithoutSlides();
    }
}

}  // namespace UI::Windows::MainMenu

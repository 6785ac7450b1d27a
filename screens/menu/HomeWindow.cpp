/*
 * Passes the window's lifecycle events on to its home view, after the base class has handled them.
 */
#include "screens/menu/HomeWindow.h"

#include "screens/menu/HomeCommon.h"

namespace UI::Windows::MainMenu {

void HomeWindow::Awake() {
    AWindowController::Awake();
    if (auto* home = homeCommon.Get()) home->SetScreenId(::UI::ScreenId::HomeWindow);
}

void HomeWindow::On_UIOpen() {
    AWindowController::On_UIOpen();
    if (auto* home = homeCommon.Get()) {
        // The play label is refreshed before the animation brings it into view.
        home->ForceLocalizePlayButton();
        home->OpenAnimate();
    }
}

}  // namespace UI::Windows::MainMenu

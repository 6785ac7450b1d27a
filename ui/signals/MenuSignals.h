#pragma once

#include <cstdint>
#include <string>

#include "core/signals/ASignal.h"
#include "engine/Forward.h"
#include "ui/Forward.h"

// Buttons and the main menu's pages.
namespace Common {

// A game button was pressed; the screen manager opens the screen that belongs to its type.
VANTOR_SIGNAL(Common, ButtonClicked, UI::Buttons::CustomButtonType);
// A click to report to analytics: the screen and the button type.
VANTOR_SIGNAL(Common, ClickAnalyticsSignal, UI::ScreenId, UI::Buttons::CustomButtonType);
VANTOR_SIGNAL(Common, MainMenuScrollRectDragBegin);
// The drag ended; the horizontal scroll velocity.
VANTOR_SIGNAL(Common, MainMenuScrollRectDragEnded, float);
// The pages' horizontal scroll position changed.
VANTOR_SIGNAL(Common, MainMenuScrollRectScrollValueChanged, float);
// The pages moved; the horizontal position for the navigation bar.
VANTOR_SIGNAL(Common, MainMenuScrollValueChangedSignal, float);
// The selected page changed: its index, whether a navigation button caused it.
VANTOR_SIGNAL(Common, MainMenuSelectedIndexChangedSignal, int32_t, bool);
VANTOR_SIGNAL(Common, MainMenuDragEnded);
// A navigation-bar item was tapped; its page index.
VANTOR_SIGNAL(Common, NavigationMenuItemClickedSignal, int32_t);
// The pages finished moving to the selected page.
VANTOR_SIGNAL(Common, MainMenuScrollingCompleted);
// Show the locked-feature tooltip: its text and screen position.
VANTOR_SIGNAL(Common, RequestFeatureLockedInfo, std::string, Engine::Vector2);

}  // namespace Common

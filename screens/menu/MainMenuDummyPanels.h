#pragma once

#include "screens/menu/AMainMenuPanelController.h"

namespace UI::Windows::MainMenu {

// Placeholder pages of the paged menu, until features take their places; they add nothing to the base.
class FirstDummyPanel : public AMainMenuPanelController {};
class ThirdDummyPanel : public AMainMenuPanelController {};
class FourthDummyPanel : public AMainMenuPanelController {};

}  // namespace UI::Windows::MainMenu

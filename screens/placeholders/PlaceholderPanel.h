#pragma once

#include "screens/placeholders/WithPlaceholderButtons.h"
#include "ui/framework/controllers/APanelController.h"

namespace UI::Placeholders {

// A panel whose screen is not built yet: its title, if any, and its buttons.
class PlaceholderPanel : public WithPlaceholderButtons<Vantor::UIFramework::APanelController<>> {};

}  // namespace UI::Placeholders

#pragma once

#include "screens/placeholders/WithPlaceholderButtons.h"
#include "ui/framework/controllers/AWindowController.h"

namespace UI::Placeholders {

// A full window whose screen is not built yet (the home screen): its title and its buttons.
class PlaceholderWindow : public WithPlaceholderButtons<Vantor::UIFramework::AWindowController<>> {};

}  // namespace UI::Placeholders

#pragma once

#include "screens/placeholders/WithPlaceholderButtons.h"
#include "ui/popups/PopupBase.h"

namespace UI::Placeholders {

// A popup whose screen is not built yet: its title and its close button. A later issue replaces it under
// the same template name.
class PlaceholderPopup : public WithPlaceholderButtons<Popups::PopupBase<>> {};

}  // namespace UI::Placeholders

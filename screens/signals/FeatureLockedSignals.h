#pragma once

#include <memory>

#include "core/signals/ASignal.h"
#include "screens/Forward.h"

// The screen framework's signal (namespace UI::Common) carrying the main menu's locked-feature tooltip.
namespace UI::Common {

// Replay the open locked-feature tooltip with these properties.
VANTOR_SIGNAL(UI.Common, RequestFeatureLockedAnimation,
              std::shared_ptr<UI::Windows::MainMenu::FeatureLockedInformationPanelProperties>);

}  // namespace UI::Common

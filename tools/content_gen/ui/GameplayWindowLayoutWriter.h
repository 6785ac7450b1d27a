#pragma once

#include "gameplay/ui/window/GameplayWindowLayout.h"

namespace ContentGen {

// The gameplay window's layout (assets/UI/GameplayWindowLayout.json), in canvas units: the bars, the
// widget area's and the banner strip's heights, the widgets in build order with their positions, and
// the intro's card layout for 1 to 6 cards.
UI::Windows::Gameplay::GameplayWindowLayout BuildGameplayWindowLayout();

}  // namespace ContentGen

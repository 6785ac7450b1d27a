#pragma once

#include "screens/placeholders/GameplayWindowLayout.h"

namespace ContentGen {

// The gameplay window's bar heights (assets/UI/GameplayWindowLayout.json), in canvas pixels.
UI::Windows::Gameplay::GameplayWindowLayout BuildGameplayWindowLayout();

}  // namespace ContentGen

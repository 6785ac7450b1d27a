#pragma once

#include "engine/reflect/EnumMacro.h"

namespace Vantor::UIFramework {

// The container of the panel layer that holds a panel.
ENGINE_ENUM(PanelPriority, int, (None, 0), (Prioritary, 1), (Tutorial, 2), (Blocker, 3), (MainMenuScroll, 4),
            (AnimationLayer, 5), (InformationLayer, 6))

}  // namespace Vantor::UIFramework

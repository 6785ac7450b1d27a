#pragma once

#include "engine/reflect/EnumMacro.h"

namespace UI::Popups::LevelFail {

// Where the fail popup stands in one showing: the continue offer, the two optional warnings before the
// level is let go, then the home-or-retry panel.
ENGINE_ENUM(FinishFailStep, int32_t, (Offer, 0), (WinStreakWarning, 1), (ProgressLostWarning, 2),
            (GivenUp, 3))

}  // namespace UI::Popups::LevelFail

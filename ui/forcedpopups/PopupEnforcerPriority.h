#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace UI::ForcedPopupSystem {

// How important a forced popup is: lower values are asked first, and only the most important ones are
// kept when more announce themselves than the remote limit allows.
ENGINE_ENUM(PopupEnforcerPriority, int32_t, (DailyReward, 0), (LimitedOffer, 1), (Wheel, 2), (DailyTask, 3),
            (ProfileFrame, 4), (WinStreakJoin, 5), (WinStreakSuccess, 6))

}  // namespace UI::ForcedPopupSystem

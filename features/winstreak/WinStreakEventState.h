/*
 * Numbers the win-streak event's states; the record starts at NotAvailable, 6, while 0 means
 * Locked.
 */
#pragma once

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::WinStreakEvent {

ENGINE_ENUM(WinStreakEventState, int32_t, (Locked, 0), (AvailableForJoining, 1), (OnGoing, 2),
            (FinishFail, 3), (FinishSuccess, 4), (RewardClaimed, 5), (NotAvailable, 6))

}  // namespace GameSystem::WinStreakEvent

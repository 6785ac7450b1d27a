#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace SDKBinding::Notification {

// Which notification keeps its place when the quiet-hours queue is full: the higher number wins.
ENGINE_ENUM(NotificationPriority, int32_t, (PiggyBank, 6), (ProgressiveEvent, 7), (DailyReward, 8),
            (Reminder, 9), (Health, 10), (Wheel, 12), (Tournament, 15))

}  // namespace SDKBinding::Notification

#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace SDKBinding::Notification {

// The kind of a local notification the game schedules.
ENGINE_ENUM(NotificationType, int32_t, (daily_retention, 0), (wheel, 1), (tournament_joinable, 2),
            (daily_reward, 3), (max_health_refilled, 4), (piggy_bank, 5), (progressive_event, 6))

}  // namespace SDKBinding::Notification

#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// How a delivered notification presents itself (flags).
ENGINE_FLAGS(NotificationPresentation, int32_t, (None, 0), (Alert, 1), (Badge, 2), (Sound, 4), (Vibrate, 8))

// Quiet hours: between endHour and startHour notifications are not delivered directly.
struct NotificationPeriodTime {
    std::string endHour = "0100";    // "HHmm"
    std::string startHour = "0800";  // "HHmm"
    float addMaxHours = 2.0f;        // upper bound of the random extra delay
    int32_t maxQueueCount = 3;       // how many moved notifications may wait at once
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification

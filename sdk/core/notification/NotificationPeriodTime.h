#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/EnumMacro.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// How a delivered notification presents itself (flags).
ENGINE_FLAGS(NotificationPresentation, int32_t, (None, 0), (Alert, 1), (Badge, 2), (Sound, 4), (Vibrate, 8))

// Quiet hours: between endHour and startHour notifications are not delivered directly.
struct NotificationPeriodTime {
    std::string endHour = "0100";    // "HHmm"
    std::string startHour = "0800";  // "HHmm"
    float addMaxHours = 2.0f;        // upper bound of the random extra delay
    int32_t maxQueueCount = 3;       // how many moved notifications may wait at once

    // Whether `time` falls in the quiet hours (both ends included); `wait` is then the time until
    // direct delivery starts again, else zero. A window that crosses midnight (22:00 to 07:00) holds
    // the night of the day before as well as the evening of the day itself. False when either hour
    // text does not parse.
    bool IsInsideRestrictTime(Engine::DateTime time, Engine::TimeSpan& wait) const;

    // A random extra delay, uniform from 0 to addMaxHours (both ends), in whole seconds. Zero when
    // addMaxHours is not a positive number.
    Engine::TimeSpan GetAddRandomSeconds() const;

    // The time of day of an "HHmm" text; none for anything else ("25:00", "19", "ab:cd", "2500").
    static std::optional<Engine::TimeSpan> ParseHour(std::string_view text);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification

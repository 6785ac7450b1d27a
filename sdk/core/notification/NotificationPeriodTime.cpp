/*
 * Tells whether a moment lies in the daily quiet window and how long that window still lasts, and
 * draws a random extra delay. The window opens at `endHour` and closes at `startHour`, and both
 * texts are parsed again on each query. If either is not a valid HHmm time, there is no window.
 */
#include "sdk/core/notification/NotificationPeriodTime.h"

#include <cmath>

#include "engine/random/Random.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

std::optional<Engine::TimeSpan> NotificationPeriodTime::ParseHour(std::string_view text) {
    if (text.size() != 4) return std::nullopt;
    const auto parsed = Engine::DateTime::TryParseExact(text, "HHmm");
    if (!parsed) return std::nullopt;
    return parsed->TimeOfDay();
}

bool NotificationPeriodTime::IsInsideRestrictTime(Engine::DateTime time, Engine::TimeSpan& wait) const {
    wait = Engine::TimeSpan::Zero;
    const auto end = ParseHour(endHour);
    const auto start = ParseHour(startHour);
    if (!end || !start) return false;
    const Engine::DateTime day = time.Date();
    // The windows that may hold `time`: the one opening on its own day and, when the window crosses
    // midnight, the one opened the evening before.
    const int firstDay = *end > *start ? -1 : 0;
    // With "2200" and "0700", 02:00 falls in the window opened yesterday, which closes at 07:00,
    // so `wait` is five hours.
    for (int offset = firstDay; offset <= 0; ++offset) {
        const Engine::DateTime opens = day.AddDays(offset) + *end;
        const Engine::DateTime closes = day.AddDays(*end > *start ? offset + 1 : offset) + *start;
        // Both ends count as inside; at closing time the result is true with a zero wait.
        if (opens <= time && time <= closes) {
            wait = closes - time;
            return true;
        }
    }
    return false;
}

Engine::TimeSpan NotificationPeriodTime::GetAddRandomSeconds() const {
    if (!std::isfinite(addMaxHours) || addMaxHours <= 0) return Engine::TimeSpan::Zero;
    const float seconds = Engine::Random::Range(0.0f, addMaxHours * 3600.0f);
    return Engine::TimeSpan::FromSeconds(std::trunc(static_cast<double>(seconds)));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Notification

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
    const Engine::TimeSpan now = time.TimeOfDay();
    // A window that crosses midnight holds the evening from `end` and the night up to `start`.
    const bool inside = *end > *start ? (now >= *end || now <= *start) : (now >= *end && now <= *start);
    if (!inside) return false;
    // Past `start` only in the evening, when delivery starts again the next morning.
    wait = time.Date().AddDays(now > *start ? 1 : 0) + *start - time;
    return true;
}

Engine::TimeSpan NotificationPeriodTime::GetAddRandomSeconds() const {
    if (!std::isfinite(addMaxHours) || addMaxHours <= 0) return Engine::TimeSpan::Zero;
    const float seconds = Engine::Random::Range(0.0f, addMaxHours * 3600.0f);
    return Engine::TimeSpan::FromSeconds(std::trunc(static_cast<double>(seconds)));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Notification

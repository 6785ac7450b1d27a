#include "sdk/binding/notification/NotificationUtils.h"

#include <fmt/format.h>

#include <charconv>
#include <cstddef>

#include "core/logging/AppLog.h"
#include "sdk/core/utilities/TimeManager.h"

namespace SDKBinding::Notification {

namespace {

using Kelmwick::DaduzidozURE::Core::Utilities::TimeManager;

// The part's number, or 0 when it is not one.
int PartValue(std::string_view part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

bool IsTwoDigitNumberUpTo(std::string_view text, int highest) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return false;
    return PartValue(text) <= highest;
}

}  // namespace

Engine::DateTime NotificationUtils::GetDateTimeFromTimeOfDay(std::string_view timeOfDay) {
    const size_t colon = timeOfDay.find(':');
    const int hour = PartValue(timeOfDay.substr(0, colon));
    const int minute = colon == std::string_view::npos ? 0 : PartValue(timeOfDay.substr(colon + 1));
    return TimeManager::GetSystemTime().Date().AddHours(hour).AddMinutes(minute);
}

Engine::DateTime NotificationUtils::GetNextAvailableNotificationDate(std::string_view timeOfDay) {
    const Engine::DateTime today = GetDateTimeFromTimeOfDay(timeOfDay);
    return today < TimeManager::GetSystemTime() ? today.AddDays(1) : today;
}

void NotificationUtils::LogNotificationText(Engine::DateTime time, std::string_view body) {
    ::Common::AppLog::Debug(fmt::format("Notification is set at {} with text ({})", time.ToString(), body),
                            "LogNotificationText");
}

bool NotificationUtils::IsTimeOfDay(std::string_view text) {
    return text.size() == 5 && text[2] == ':' && IsTwoDigitNumberUpTo(text.substr(0, 2), 23) &&
           IsTwoDigitNumberUpTo(text.substr(3, 2), 59);
}

}  // namespace SDKBinding::Notification

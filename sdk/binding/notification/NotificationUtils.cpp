/*
 * Turns time-of-day texts into dates and writes the log lines for scheduled and failed
 * notifications. The next-date lookup builds on today's date at that time, and both read the clock
 * through TimeManager.
 */
#include "sdk/binding/notification/NotificationUtils.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "core/logging/AppLog.h"
#include "engine/numbers/NumberParse.h"
#include "sdk/core/utilities/TimeManager.h"

namespace SDKBinding::Notification {

namespace {

using Kelmwick::DaduzidozURE::Core::Utilities::TimeManager;

// The part's number, or 0 when it is not one.
int32_t PartValue(std::string_view part) {
    return Engine::Numbers::TryParseInt32(part).value_or(0);
}

}  // namespace

// Hours and minutes are added to midnight, so large numbers roll over: "25:00" gives 01:00
// tomorrow.
Engine::DateTime NotificationUtils::GetDateTimeFromTimeOfDay(std::string_view timeOfDay) {
    const size_t colon = timeOfDay.find(':');
    // Without a colon substr takes the whole text, so "7" means 07:00.
    const int32_t hour = PartValue(timeOfDay.substr(0, colon));
    const int32_t minute = colon == std::string_view::npos ? 0 : PartValue(timeOfDay.substr(colon + 1));
    return TimeManager::GetSystemTime().Date().AddHours(hour).AddMinutes(minute);
}

Engine::DateTime NotificationUtils::GetNextAvailableNotificationDate(std::string_view timeOfDay) {
    const Engine::DateTime today = GetDateTimeFromTimeOfDay(timeOfDay);
    // The comparison is strict: at exactly 15:30:00 "15:30" is still today, at 15:30:20 it is
    // tomorrow.
    return today < TimeManager::GetSystemTime() ? today.AddDays(1) : today;
}

void NotificationUtils::LogNotificationText(Engine::DateTime time, std::string_view body) {
    ::Common::AppLog::Debug(fmt::format("Notification is set at {} with text ({})", time.ToString(), body),
                            "LogNotificationText");
}

bool NotificationUtils::IsTimeOfDay(std::string_view text) {
    return text.size() == 5 && Engine::DateTime::TryParseExact(text, "HH:mm").has_value();
}

void NotificationUtils::LogCurrentFailure(std::string_view what, std::string_view tag) {
    std::string message = "unknown error";
    try {
        // Rethrows the current exception so the handlers below can sort it; with none being
        // handled, this ends the program.
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    ::Common::AppLog::Error(fmt::format("{}: {}", what, message), tag);
}

}  // namespace SDKBinding::Notification

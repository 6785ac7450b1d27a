#pragma once

#include <string_view>

#include "engine/time/DateTime.h"

namespace SDKBinding::Notification {

// Times of day of the notification keys ("HH:mm", device local time) as dates.
class NotificationUtils {
public:
    // Today at the hour and minute of the text (split at ':'; a part that does not parse counts as
    // 0), seconds 0.
    static Engine::DateTime GetDateTimeFromTimeOfDay(std::string_view timeOfDay);
    // That time today, or tomorrow when it has already passed.
    static Engine::DateTime GetNextAvailableNotificationDate(std::string_view timeOfDay);
    // A debug line naming the delivery time and the text of a scheduled notification.
    static void LogNotificationText(Engine::DateTime time, std::string_view body);
    // Exactly two digits of an hour 00-23, ':', two digits of a minute 00-59.
    static bool IsTimeOfDay(std::string_view text);
    // Inside a catch block: an error line "<what>: <message>" for the exception being handled
    // ("unknown error" for one that is not a std::exception).
    static void LogCurrentFailure(std::string_view what, std::string_view tag);
};

}  // namespace SDKBinding::Notification

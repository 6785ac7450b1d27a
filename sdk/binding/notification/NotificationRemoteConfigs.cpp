/*
 * Checks the five time-of-day keys and resets those that fail. The error is logged before the
 * reset, because afterwards Get() would return the default and the rejected text would be lost.
 */
#include "sdk/binding/notification/NotificationRemoteConfigs.h"

#include <fmt/format.h>

#include "core/logging/AppLog.h"
#include "sdk/binding/notification/NotificationUtils.h"

namespace SDKBinding::Notification {

void NotificationRemoteConfigs::ResetInvalidTimesOfDay() {
    // A new time-of-day key must be added to this list, or an invalid value in it stays.
    for (auto* key : {&ReminderNotificationTime, &DailyRewardNotificationTime, &PiggyBankNotificationTime,
                      &TournamentJoinableNotificationTime, &ProgEventNotificationTime}) {
        if (NotificationUtils::IsTimeOfDay(key->Get())) continue;
        ::Common::AppLog::Error(fmt::format("{} \"{}\" is not a time of day HH:mm, using {}", key->Name(),
                                            key->Get(), key->Default()),
                                "ResetInvalidTimesOfDay");
        key->Reset();
    }
}

}  // namespace SDKBinding::Notification

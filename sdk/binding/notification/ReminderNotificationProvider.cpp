/*
 * Plans the daily invitations back, with today's judged apart from those of the following days.
 * All of them share one set of translated texts.
 */
#include "sdk/binding/notification/ReminderNotificationProvider.h"

#include "engine/time/TimeSpan.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"
#include "sdk/binding/notification/NotificationUtils.h"
#include "sdk/core/utilities/TimeManager.h"

namespace SDKBinding::Notification {

void ReminderNotificationProvider::Generate() {
    if (!NotificationRemoteConfigs::IsReminderNotificationActive) return;
    const Engine::DateTime today = NotificationUtils::GetDateTimeFromTimeOfDay(
        NotificationRemoteConfigs::ReminderNotificationTime.Get());
    const Texts texts = TranslatedTexts();
    const auto minIdle =
        Engine::TimeSpan::FromMinutes(NotificationRemoteConfigs::ReminderNotificationMinIdleDuration);
    // With a reminder at 19:00 and a minimum idle time of 60 minutes, today's is sent only before
    // 18:00.
    if (Kelmwick::DaduzidozURE::Core::Utilities::TimeManager::GetSystemTime() < today - minIdle)
        SendAndLog(today, texts, "ReminderNotification");
    // Starts at 1 because today is handled above: a count of 7 adds six more days.
    for (int32_t day = 1; day < NotificationRemoteConfigs::ReminderNotificationDayCount; ++day)
        SendAndLog(today.AddDays(day), texts, "ReminderNotification");
}

}  // namespace SDKBinding::Notification
